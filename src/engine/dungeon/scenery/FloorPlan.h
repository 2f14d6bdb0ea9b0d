#pragma once

#include "engine/render/gl/Geometry.h"

namespace engine {

class FloorShape;
class RenderView;

/// Draws a level's floor and its rim in flat colours and one call, for a top-down map camera.
class FloorPlan {
 public:
  void Draw(const RenderView& view, const FloorShape& floor);

 private:
  Geometry geometry;
};

}  // namespace engine
