/*
 * Loads the ground's pattern into a texture on first use and hands out the same one afterwards.
 */
#include "engine/dungeon/scenery/GroundPattern.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

const Texture& GroundPattern::On(Gpu& gpu) {
  if (texture.IsReady()) return texture;
  constexpr int kSide = 1024;
  constexpr size_t kBytes = kSide * kSide * 4;
  const ContentFile* file = assets.files.At("ground/pattern.rgba");
  std::string texels = file ? file->Read() : "";
  // Upload is told to expect the full square, so content of another size is replaced by an even
  // grey.
  if (texels.size() != kBytes) {
    LogError("ground/pattern.rgba is missing or damaged; build the target ground-pattern");
    texels.assign(kBytes, 127);
  }
  texture.Upload(gpu, Int2(kSide), reinterpret_cast<const uint8_t*>(texels.data()), {.repeats = true, .mipmaps = true});
  return texture;
}

}  // namespace engine
