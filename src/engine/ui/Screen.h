#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"

namespace engine {

/// The portrait part of the window that the game fills, and how its pixels relate to the interface's logical units.
class Screen {
 public:
  /// The canvas stands across the world's z axis at this depth, centred on it.
  static constexpr float kCanvasDepth = 100;
  static constexpr float kLogicalPerWorldUnit = 30;

  /// The window tells this whenever its size changes. Without a window the screen is 1080 x 1920.
  void SetWindowSize(Int2 pixels);
  /// Keeps the interface away from a notch or rounded corners: the usable part, in the screen's pixels.
  void SetSafeArea(const Rect& pixels) { safeArea = pixels; }
  void SetReferenceResolution(Vec2 size);
  /// At 0 the logical width is that of the reference resolution, and at 1 the logical height is.
  void SetMatch(float widthOrHeight);

  Int2 PixelSize() const { return pixelSize; }
  /// The width of the bars at the left and at the bottom of the window.
  Int2 ViewportOrigin() const { return (windowSize - pixelSize) / 2; }
  Rect SafeArea() const { return safeArea.value_or(Rect{Vec2(0.f), pixelSize}); }
  Vec2 ReferenceResolution() const { return referenceResolution; }
  float Match() const { return match; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  Vec2 LogicalSize() const { return Vec2(pixelSize) / pixelsPerUnit; }

  /// From the window's pixels, which count from its top left, to logical units from the screen's bottom left.
  Vec2 WindowToLogical(Vec2 pixel) const;
  Vec3 LogicalToWorld(Vec2 logical) const { return {(logical - LogicalSize() * 0.5f) / kLogicalPerWorldUnit, kCanvasDepth}; }
  Vec2 WorldToLogical(Vec3 world) const { return Vec2(world) * kLogicalPerWorldUnit + LogicalSize() * 0.5f; }
  /// The same as a matrix, which flattens depth.
  Mat4 WorldToLogical() const;

  Event<> onLogicalSizeChanged;

 private:
  void Rescale();

  Int2 windowSize{1080, 1920}, pixelSize{1080, 1920};
  std::optional<Rect> safeArea;
  Vec2 referenceResolution{1080, 1920};
  float match = 0;
  float pixelsPerUnit = 1;
};

}  // namespace engine
