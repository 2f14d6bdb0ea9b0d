#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/gl/Texture.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// What a level of a texture holds, from its first row, read through a framebuffer of its own.
inline Bitmap TexelsOf(const Texture& texture, Int2 size, int level = 0) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
  Bitmap texels(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.texels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return texels;
}

}  // namespace engine
