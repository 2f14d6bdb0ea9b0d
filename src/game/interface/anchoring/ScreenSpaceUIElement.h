#pragma once

#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// How an element shares the screen with the others over the world. One that rises moves up, each frame, out of the way of the
/// elements of its layer that came before it and of those that hold their place, such as the hero's bars.
NAMED_ENUM(Clearance, Overlaps, Rises, Holds);

/// An interface element that stays over an object or a point of the world. In its first frame it moves to its layer of the
/// canvas, so whoever made it must destroy it.
class ScreenSpaceUIElement : public Component {
 public:
  static void Describe(Schema<ScreenSpaceUIElement>& schema);

  /// In logical units from the canvas's centre; zero while there is no canvas or camera.
  static Vec3 ConvertWorldSpaceToScreenSpace(Vec3 worldPoint);
  /// In logical units from the screen's bottom left, as footprints are.
  static Vec2 ConvertWorldSpaceToScreen(Vec3 worldPoint);
  /// The screen's rectangle, in logical units, of the upper half of the first model below that object as the camera draws it:
  /// a character's head, since heads are half the height. Empty while there is no canvas, camera or model.
  static Rect HeadOf(const GameObject& figure);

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
  Clearance clearance = Clearance::Overlaps;
  /// When it holds its place, it also holds its target's head and the room between them, as a character's bars do over him.
  bool holdsHead = false;

  /// The screen's rectangle of what it draws, in logical units, as though it had not risen.
  Rect Footprint() const;
  float Lift() const { return lift; }
  /// Moves it that far above its anchor.
  void SetLift(float value);
  /// Moves it that far across the screen from its anchor, in logical units, before it rises.
  void SetSideStep(float value);
  /// Earlier elements keep their place when a later one meets them.
  uint64_t Birth() const { return birth; }
  /// Whether a risen element stays at least as high for as long as it is shown, as a floating number does, rather than settling
  /// back once the way is clear.
  virtual bool KeepsItsRise() const { return false; }

 protected:
  void Enabled() override;
  void Disabled() override;
  void Start() override;
  void PhysicsStep() override { SetPosition(); }
  static bool CanConvert();

 private:
  Vec3 trackingPosition{0.f};
  bool useVector3 = false;
  /// Where the anchor puts it, and how far above that it stands.
  Vec3 anchored{0.f};
  float sideStep = 0, lift = 0;
  uint64_t birth = 0;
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
