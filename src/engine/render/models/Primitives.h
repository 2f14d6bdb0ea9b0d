#pragma once

#include "engine/render/models/ModelShape.h"
#include "engine/render/models/Surface.h"

namespace engine {

/// A shape's skin round its own origin, before it is scaled, turned and placed. Of a bush, only the ball under the leaves.
Surface BuildSurface(const ModelShape& shape, float detail);

/// A number from -1 to 1 that depends on the seed alone: models must not draw from the game's random source.
float Jitter(uint32_t seed);

}  // namespace engine
