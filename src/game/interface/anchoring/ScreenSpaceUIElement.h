#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// An interface element that stays over an object or a point of the world. In its first frame it moves to its layer of the
/// canvas, so whoever made it must destroy it.
class ScreenSpaceUIElement : public Component {
 public:
  static void Describe(Schema<ScreenSpaceUIElement>& schema);

  /// In logical units from the canvas's centre; zero while there is no canvas or camera.
  static Vec3 ConvertWorldSpaceToScreenSpace(Vec3 worldPoint);

  virtual void SetTarget(GameObject* newTarget);
  virtual void SetTrackingPosition(Vec3 worldPoint);
  void SetOffset(Vec3 offset) { m_offset = offset; }
  /// Places the element now; each physics step does it too.
  void SetPosition();
  void AdjustScale(float growth) { Object().SetLocalScale(Vec3(1 + 0.4f * growth)); }

  Ref<GameObject> target;
  /// Added to the anchor, in world units.
  Vec3 m_offset{0.f};
  /// An index into the references' layers.
  int uiLayer = 0;

 protected:
  void Start() override;
  void PhysicsStep() override { SetPosition(); }
  static bool CanConvert();

 private:
  Vec3 trackingPosition{0.f};
  bool useVector3 = false;
};

/// An element that stays near the screen's edge while its target is out of view.
class ClampedScreenSpaceUIElement : public ScreenSpaceUIElement {
 public:
  static void Describe(Schema<ClampedScreenSpaceUIElement>& schema);

 private:
  void PhysicsStep() override;

  /// The share of each half of the screen that it may use.
  float edgePercentatge = 0.7f;
};

}  // namespace grimvale
