/*
 * Draws a camera's picture into an interface rectangle, as a quad or as a 48-cornered polygon.
 */
#include "engine/ui/CameraImage.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(CameraImage);

void CameraImage::Describe(Schema<CameraImage>& schema) {
  schema.Extends<Graphic>();
  schema.Field("camera", &CameraImage::camera);
  schema.Field("round", &CameraImage::round);
}

void CameraImage::Draw(DrawList& list, const Rect& area) {
  if (!camera || !camera->IsActiveAndEnabled() || camera->DrawsScreen()) return;
  const Brush brush{.texture = &camera->RequestPicture()};
  if (!round) return list.Quad(brush, area, color);
  std::array<DrawVertex, 48> corners;
  for (size_t i = 0; i < corners.size(); i++) {
    const float angle = 2 * kPi * i / corners.size();
    // Brings the unit circle into the range 0 to 1, which serves both as texture coordinate and as
    // place in the rectangle: angle 0 gives (1, 0.5), the middle of the right edge.
    const Vec2 uv = Vec2(std::cos(angle), std::sin(angle)) * 0.5f + 0.5f;
    corners[i] = {Vec3(area.min + (area.max - area.min) * uv, 0), uv, color};
  }
  list.Polygon(brush, corners);
}

}  // namespace engine
