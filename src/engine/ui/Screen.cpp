#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Width over height. A window between a tall phone's and a tablet's is filled; a wider one shows an ordinary phone between bars.
constexpr float kTallest = 9.f / 21, kWidest = 3.f / 4, kOrdinary = 9.f / 16;

}  // namespace

void Screen::SetWindowSize(Int2 pixels) {
  pixelSize = windowSize = glm::max(pixels, Int2(1));
  const Vec2 size = windowSize;
  if (size.x > size.y * kWidest) pixelSize.x = std::max(RoundToInt(size.y * kOrdinary), 1);
  if (size.x < size.y * kTallest) pixelSize.y = RoundToInt(size.x / kTallest);
  Rescale();
}

void Screen::SetReferenceResolution(Vec2 size) {
  referenceResolution = glm::max(size, Vec2(1.f));
  Rescale();
}

void Screen::SetMatch(float widthOrHeight) {
  match = Clamp01(widthOrHeight);
  Rescale();
}

void Screen::Rescale() {
  const Vec2 ratio = Vec2(pixelSize) / referenceResolution;
  pixelsPerUnit = ratio.x * std::pow(ratio.y / ratio.x, match);
  onLogicalSizeChanged.Raise();
}

Vec2 Screen::WindowToLogical(Vec2 pixel) const {
  return (Vec2(pixel.x, static_cast<float>(windowSize.y) - pixel.y) - Vec2(ViewportOrigin())) / pixelsPerUnit;
}

Mat4 Screen::WorldToLogical() const {
  return Compose({LogicalSize() * 0.5f, 0.f}, kNoRotation, {kLogicalPerWorldUnit, kLogicalPerWorldUnit, 0.f});
}

}  // namespace engine
