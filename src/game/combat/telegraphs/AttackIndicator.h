#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class WorldSprite;
}

namespace grimvale {

/// A mark on the ground that shows where an area attack is about to land.
class AttackIndicator : public Component {
 public:
  static void Describe(Schema<AttackIndicator>& schema);

  virtual void Set(Vec3 size, Vec3 position, float timeTillAttackTrigger, Quat rotation) {}

 protected:
  /// Lies flat on a child, at size 1.
  Ref<WorldSprite> spriteRenderer;
};

/// A rectangle, `size.x` wide and `size.y` deep.
class AttackIndicator_Box : public AttackIndicator {
 public:
  void Set(Vec3 size, Vec3 position, float timeTillAttackTrigger, Quat rotation) override;
};

/// An outline that a disc fills during the wind-up.
class AttackIndicator_Sphere : public AttackIndicator {
 public:
  static void Describe(Schema<AttackIndicator_Sphere>& schema);

  void Set(Vec3 size, Vec3 position, float timeTillAttackTrigger, Quat rotation) override;

 private:
  /// The disc and the outline, each 1 across.
  Ref<GameObject> innerCircle, outterCircle;
};

}  // namespace grimvale
