#pragma once

#include <vector>

#include "game/combat/actions/NormalizedTimeEvent.h"
#include "game/equipment/worn/TetrisEquipment.h"

namespace engine {
class Animator;
}

namespace grimvale {

/// A circling piece that attacks: it plays its own "Attack" state, and strikes as that passes the attack point.
class Weapon : public ActiveEquipment {
 public:
  static void Describe(Schema<Weapon>& schema);

  bool IsWeapon() const override { return true; }
  /// Its `Target` is set beforehand.
  virtual void AttackStart(Vec3 targetPosition);
  /// A hit-stop: freezes its animation for 0.3 s.
  void AnimationPause();
  /// The damage of one attack, critical hits included.
  float GetAverageDPSDamage() const;

 protected:
  virtual void DoDamagePoint() {}
  /// In every frame between the end of one attack and the start of the next.
  virtual void DoEndPoint() {}
  void Update() override;
  void Validate(const Json& fields, Reader& reader) override;
  void Face(Vec3 point) const;
  /// Faces the point and plays "Attack" from its start.
  void PlayAttack(Vec3 targetPosition);

  /// Its own, with an idle state, "Attack" and "AnimSpeed".
  Ref<Animator> animator;

 private:
  void ReturnToCircle() const;

  /// Where in "Attack" it strikes, from 0 to below 1.
  float attackPoint = 0.5f;
  /// Raised once in each attack, at points after the attack point.
  std::vector<NormalizedTimeEvent> normalizedTimeEvents;

  /// The current attack has passed its attack point.
  bool triggered = false;
  bool animationPaused = false;
  float animationPausedTime = 0;
};

/// A weapon with no attack of its own.
class TetrisEquipment_StandStillBase : public Weapon {};

}  // namespace grimvale
