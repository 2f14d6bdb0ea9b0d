#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Camera;

/// Shows the texture of a camera that has a `textureSize`. The camera draws only while this is on show.
class CameraImage : public Graphic {
 public:
  static void Describe(Schema<CameraImage>& schema);

  void Draw(DrawList& list, const Rect& area) override;

  Ref<Camera> camera;
  /// Cuts the picture to the ellipse that fits the rectangle.
  bool round = false;
};

}  // namespace engine
