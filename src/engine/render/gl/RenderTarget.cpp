/*
 * Gives a texture a framebuffer to draw into, reads its pixels back and copies it to the current
 * destination. The methods bind framebuffers behind Gpu's back, so after doing so they call
 * DrawInto with the destination it remembers, and the caller's drawing goes on where it was.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Gpu.h"

namespace engine {

void RenderTarget::Prepare(Gpu& gpu, Int2 size, bool withDepth, TextureOptions options) {
  size = glm::max(size, 1);
  // Only the size is compared, so other options or a depth asked for at the same size change
  // nothing.
  if (IsReady() && size == Size()) return;
  texture.Upload(gpu, size, nullptr, options);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Make(gpu));
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  if (withDepth) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Make(gpu));
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
  }
  gpu.DrawInto(gpu.CurrentDestination());
}

std::vector<uint8_t> RenderTarget::Read(Gpu& gpu) const {
  const Int2 size = Size();
  const ptrdiff_t pitch = size.x * 4;
  std::vector<uint8_t> bytes(pitch * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
  gpu.DrawInto(gpu.CurrentDestination());
  // GL returns the bottom row first. Of 5 rows, 0 and 4 trade places, then 1 and 3, and row 2
  // stays.
  for (int y = 0; y < size.y / 2; y++) {
    std::swap_ranges(bytes.begin() + y * pitch, bytes.begin() + (y + 1) * pitch, bytes.end() - (y + 1) * pitch);
  }
  return bytes;
}

void RenderTarget::CopyToDestination(Gpu& gpu) const {
  const Gpu::Destination destination = gpu.CurrentDestination();
  const Int2 from = destination.viewport.origin, to = from + destination.viewport.size;
  // At equal sizes each texel falls on one pixel, and nearest copies it exactly.
  const GLenum filter = Size() == destination.viewport.size ? GL_NEAREST : GL_LINEAR;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBlitFramebuffer(0, 0, Size().x, Size().y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, filter);
  gpu.DrawInto(destination);
}

}  // namespace engine
