/*
 * Resolves a sound's name to the path of its .wav without reading samples; an unknown name gives
 * null.
 */
#include "engine/audio/Sound.h"

#include "engine/assets/Assets.h"

namespace engine {

std::unique_ptr<Sound> Sound::Load(Assets& assets, std::string_view name) {
  const ContentFile* file = assets.files.Find(kAssetFolder, name, ".wav");
  return file ? std::make_unique<Sound>(file->name, file->diskPath) : nullptr;
}

}  // namespace engine
