#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Edits happen on a unit of their own, so that they do not disturb what a shader has bound.
void BindForEditing(GLuint texture) {
  glActiveTexture(GL_TEXTURE15);
  glBindTexture(GL_TEXTURE_2D, texture);
}

GLenum FormatOf(const TextureOptions& options) { return options.channels == 1 ? GL_RED : GL_RGBA; }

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
  RefreshMipmaps();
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
