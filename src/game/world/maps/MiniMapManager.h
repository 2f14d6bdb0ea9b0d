#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A mark on the minimap, hidden until the hero has come near.
class MinimapIcon : public Component {
 public:
  void SetToFound();
  void SetToNotFound();

 private:
  void Enabled() override;
  void Set();
};

/// Follows the hero, with the minimap's camera, and reveals the icons that come within his ring.
class MiniMapManager : public Component {
 public:
  static void Describe(Schema<MiniMapManager>& schema);

  static constexpr const char *MINIMAP_PREF_KEY = "MiniMapPreference", *CLASSIC = "Classic", *MODERN = "Modern", *OFF = "Off";
  static inline Ref<MiniMapManager> instance;

  static std::string GetMiniMapPreference();
  static int GetIndexForPreference(std::string_view style) { return style == MODERN ? 1 : style == OFF ? 2 : 0; }

  /// Those not yet revealed.
  std::vector<Ref<MinimapIcon>> minimapIcons;

 private:
  void Created() override;
  void Enabled() override;
  void Update() override;
  void SetMiniMapArrow();
  void UpdateMiniMap();

  /// Shows which way the hero faces, in the modern style.
  Ref<GameObject> miniMapArrow;
  Vec3 lastUpdatePosition{0.f};
  float lastUpdateTime = 0, tempMinimapRingScale = 0;
};

/// Shows the minimap in the style that the player chose.
class MiniMapViewController : public Component {
 public:
  static void Describe(Schema<MiniMapViewController>& schema);

  static inline Event<> OnSetMiniMap;
  void SetMiniMapView();

 private:
  void Enabled() override;
  void Start() override { SetMiniMapView(); }

  /// Classic, modern, off.
  std::vector<Ref<GameObject>> miniMapViews;
};

}  // namespace grimvale
