#pragma once

#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

class Attack;

/// Makes an actor the dealer of a hazard's damage: of the enemies' camp, with an "Attack" that grows with the act.
void ArmHazard(GameActor& actor, int level);

/// The extra threat that an elite carries.
class EliteModifierBase : public Component, public IOwnerSettable {
 public:
  void SetOwner(GameActor* actor) override { characterActor = actor ? actor->AsCharacter() : nullptr; }
  /// The elite's body begins another life, or takes another modifier.
  virtual void Dismiss() { DestroySelf(); }

 protected:
  void DestroySelf() { Object().Destroy(); }
  void DestroyAtDeath(AttackMessage*) { DestroySelf(); }
  /// From now on it neither follows the body nor goes with it.
  void LeaveBody();

  Ref<CharacterActor> characterActor;
};

/// A modifier whose damage is its own, and not the elite's.
class EliteModifier_EnvironmentDamager : public EliteModifierBase {
 public:
  static void Describe(Schema<EliteModifier_EnvironmentDamager>& schema);

  void SetOwner(GameActor* actor) override;

 protected:
  Ref<Attack> attack;

 private:
  /// A plain actor on a child, which owns the attack.
  Ref<GameActor> attackGameActor;
};

}  // namespace grimvale
