#pragma once

#include <vector>

#include "engine/render/gl/Texture.h"

namespace engine {

/// A texture that can be drawn into, with or without depth. The picture's bottom row lies at v = 0.
class RenderTarget {
 public:
  bool IsReady() const { return Id() != 0; }
  /// Makes it, or remakes it at another size; otherwise it does nothing and the picture stays.
  void Prepare(Gpu& gpu, Int2 size, bool withDepth = false, TextureOptions options = {});
  /// RGBA bytes, top row first.
  std::vector<uint8_t> Read(Gpu& gpu) const;
  /// Stretches the picture over the current viewport.
  void CopyToDestination(Gpu& gpu) const;

  const Texture& GetTexture() const { return texture; }
  Int2 Size() const { return texture.Size(); }
  unsigned Id() const { return framebuffer.Id(); }

 private:
  GlName framebuffer{GlName::Kind::Framebuffer}, depth{GlName::Kind::Renderbuffer};
  Texture texture;
};

}  // namespace engine
