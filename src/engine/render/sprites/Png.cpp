/*
 * Wraps a bitmap's texels in an SDL surface, without copying them, and writes that as a PNG.
 */
#include "engine/render/sprites/Png.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

void SavePng(const Bitmap& picture, const Path& file) {
  // With an alpha mask of 0 the alpha byte is ignored, and premultiplied colours without it are
  // the picture over black.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceFrom(const_cast<Texel*>(picture.texels.data()), picture.size.x, picture.size.y, 32, picture.size.x * 4,
                               0xFF, 0xFF00, 0xFF0000, 0),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine
