#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlName.h"

namespace engine {

/// How a texture is stored and sampled.
struct TextureOptions {
  /// Bytes a texel: 4, or 1 for red alone.
  int channels = 4;
  bool smooth = true;
  bool repeats = false;
  bool mipmaps = false;
};

/// An image on the GPU. The first row given lies at v = 0.
class Texture {
 public:
  /// False until it is uploaded, and again after the context has gone.
  bool IsReady() const { return Id() != 0; }
  /// Replaces the whole image, and with mipmaps makes its smaller levels too. Without texels, its content is undefined.
  void Upload(Gpu& gpu, Int2 size, const uint8_t* texels, TextureOptions options = {});
  /// Replaces a part from rows that are `rowLength` texels apart (0: tightly packed); `texels` is the part's first.
  void Update(Int2 origin, Int2 partSize, const uint8_t* texels, int rowLength = 0);
  /// Brings the smaller levels, if it has any, up to date after it was drawn into.
  void RefreshMipmaps() const;

  Int2 Size() const { return size; }
  unsigned Id() const { return name.Id(); }

 private:
  GlName name{GlName::Kind::Texture};
  Int2 size{0};
  TextureOptions options;
};

}  // namespace engine
