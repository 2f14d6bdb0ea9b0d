#pragma once

#include "engine/render/gl/Texture.h"

namespace engine {

class Assets;

/// The tiling grey pattern that the build painted, shared by all levels.
class GroundPattern {
 public:
  explicit GroundPattern(Assets& assets) : assets(assets) {}

  const Texture& On(Gpu& gpu);

 private:
  Assets& assets;
  Texture texture;
};

}  // namespace engine
