#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

/// Edits happen on a unit of their own, so that they do not disturb what a shader has bound.
void BindForEditing(GLuint texture) {
  glActiveTexture(GL_TEXTURE15);
  glBindTexture(GL_TEXTURE_2D, texture);
}

GLenum FormatOf(const TextureOptions& options) { return options.channels == 1 ? GL_RED : GL_RGBA; }

/// The next smaller level: each texel is the rounded mean of the two by two that it covers. Made here rather than by the
/// driver, which may draw them: the software rasteriser took a tenth of a second for the ground's pattern.
std::vector<uint8_t> HalfSize(const uint8_t* texels, Int2 size, int channels, Int2 half) {
  std::vector<uint8_t> result(static_cast<size_t>(half.x) * half.y * channels);
  const auto at = [&](int x, int y, int channel) {
    return texels[(static_cast<size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * channels + channel];
  };
  uint8_t* out = result.data();
  for (int y = 0; y < half.y; y++) {
    for (int x = 0; x < half.x; x++) {
      for (int channel = 0; channel < channels; channel++) {
        const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) + at(2 * x, 2 * y + 1, channel) +
                        at(2 * x + 1, 2 * y + 1, channel);
        *out++ = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return result;
}

}  // namespace

void Texture::Upload(Gpu& gpu, Int2 newSize, const uint8_t* texels, TextureOptions newOptions) {
  size = newSize;
  options = newOptions;
  BindForEditing(name.Make(gpu));
  const GLint storage = options.channels == 1 ? GL_R8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, storage, size.x, size.y, 0, FormatOf(options), GL_UNSIGNED_BYTE, texels);
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST, wrap = options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Blending between two levels would double the software rasteriser's fetches.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (!options.mipmaps || !texels) return RefreshMipmaps();
  std::vector<uint8_t> level;
  Int2 levelSize = size;
  for (GLint index = 1; levelSize != Int2(1); index++) {
    const Int2 half = glm::max(levelSize / 2, Int2(1));
    level = HalfSize(level.empty() ? texels : level.data(), levelSize, options.channels, half);
    glTexImage2D(GL_TEXTURE_2D, index, storage, half.x, half.y, 0, FormatOf(options), GL_UNSIGNED_BYTE, level.data());
    levelSize = half;
  }
}

void Texture::Update(Int2 origin, Int2 partSize, const uint8_t* texels, int rowLength) {
  BindForEditing(Id());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, partSize.x, partSize.y, FormatOf(options), GL_UNSIGNED_BYTE, texels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  RefreshMipmaps();
}

void Texture::RefreshMipmaps() const {
  if (!options.mipmaps) return;
  BindForEditing(Id());
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
