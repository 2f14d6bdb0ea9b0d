#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class RectTransform;
}

namespace grimvale {

/// Fits a canvas to the screen's shape, and its child "SafetyArea" to the part of the screen that nothing covers.
class CanvasHelper : public Component {
 public:
  static void SetAllReferenceResolutions(Vec2 resolution);
  static Vec2 GetReferenceResolution() { return wantedReferenceResolution; }
  static Vec2 CanvasSize();
  static Vec2 SafeAreaSize();
  static bool IsLandscape() { return isLandscape; }

  /// Matches the width on a phone's shape, and more and more the height toward a tablet's.
  void SetCanvasRatio(float width, float height);

  static inline Event<> onOrientationChange, onResolutionChange;

 private:
  void Created() override;
  void Start() override { ApplySafeArea(); }
  void Update() override;
  void Destroyed() override;
  void ApplySafeArea();

  Ref<RectTransform> rectTransform, safeAreaTransform;

  static inline std::vector<Ref<CanvasHelper>> helpers;
  static inline Vec2 wantedReferenceResolution{1080, 1920};
  static inline Int2 lastResolution{0};
  static inline Vec2 lastSafeArea{0.f};
  static inline bool isLandscape = false;
};

}  // namespace grimvale
