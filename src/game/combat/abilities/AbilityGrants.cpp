// Components through which templates give abilities.
#include <set>

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// Gives an ability to every actor but its owner, friend or foe, for as long as he stands in its trigger volume.
class AbilityTrigger : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<AbilityTrigger>& schema) {
    schema.Field("owner", &AbilityTrigger::owner);
    schema.Field("abilityKey", &AbilityTrigger::abilityKey);
  }

  void SetOwner(GameActor* gameActor) override { owner = gameActor; }

 private:
  void TriggerEntered(Collider& other) override {
    GameActor* actor = other.GetComponent<GameActor>();
    if (!actor || actor == owner.Get()) return;
    actor->AddAbility(abilityKey, owner, actor);
    _affectedActors.insert(actor);
  }
  void TriggerExited(Collider& other) override {
    GameActor* actor = other.GetComponent<GameActor>();
    if (!actor || actor == owner.Get()) return;
    actor->RemoveAbility(abilityKey);
    _affectedActors.erase(actor);
  }
  void Disabled() override {
    for (GameActor* actor : std::exchange(_affectedActors, {})) {
      if (actor) actor->RemoveAbility(abilityKey);
    }
  }

  /// The ability's giver.
  Ref<GameActor> owner;
  std::string abilityKey;
  std::set<Ref<GameActor>> _affectedActors;
};
REGISTER_CLASS(AbilityTrigger);

/// Gives an ability, from the attacker, whenever one attack hits.
class AttackAbilityHandler : public Component {
 public:
  static void Describe(Schema<AttackAbilityHandler>& schema) {
    schema.Field("sourceKey", &AttackAbilityHandler::sourceKey);
    schema.Field("attack", &AttackAbilityHandler::attack);
  }

 protected:
  void Give(const AttackMessage& hit, GameActor* receiver) {
    if (receiver) receiver->AddAbility(sourceKey, hit.attacker, receiver);
  }

  /// The ability's key.
  std::string sourceKey = "Default";
  Ref<Attack> attack;
};

/// To the attacker, before the damage.
class GiveAbilityToAttacker_OnAttack : public AttackAbilityHandler {
  void Enabled() override { Listen(attack->Attack_OnAttackBeforeHit, &GiveAbilityToAttacker_OnAttack::GiveAbility); }
  void GiveAbility(const AttackMessage* hit) { Give(*hit, hit->attacker); }
};
REGISTER_CLASS(GiveAbilityToAttacker_OnAttack);

/// To the defender, before the damage.
class GiveAbilityToDefender_OnAttackBeforeHit : public AttackAbilityHandler {
  void Start() override {
    attack->Attack_OnAttackBeforeHit.Subscribe(this, &GiveAbilityToDefender_OnAttackBeforeHit::GiveAbility);
  }
  void GiveAbility(const AttackMessage* hit) { Give(*hit, hit->defender); }
};
REGISTER_CLASS(GiveAbilityToDefender_OnAttackBeforeHit);

/// To a defender who has survived the hit.
class GiveAbilityToDefender_OnAttackHit : public AttackAbilityHandler {
  void Enabled() override { Listen(attack->AttackHitEvents, &GiveAbilityToDefender_OnAttackHit::GiveAbility); }
  void GiveAbility(const AttackMessage* hit) {
    if (hit->defender && !hit->defender->IsDead) Give(*hit, hit->defender);
  }
};
REGISTER_CLASS(GiveAbilityToDefender_OnAttackHit);

/// Gives and removes abilities by hand, from buttons.
class AbilityDebugHandler : public Component {
 public:
  static void Describe(Schema<AbilityDebugHandler>& schema) {
    schema.Field("abilityToAdd", &AbilityDebugHandler::abilityToAdd);
    schema.Field("abilityToRemove", &AbilityDebugHandler::abilityToRemove);
    schema.Field("ownerGameActor", &AbilityDebugHandler::ownerGameActor);
    schema.Field("targetGameActor", &AbilityDebugHandler::targetGameActor);
    schema.Operation("AddAbility", &AbilityDebugHandler::AddAbility);
    schema.Operation("RemoveAbility", &AbilityDebugHandler::RemoveAbility);
  }

  void AddAbility() { targetGameActor->AddAbility(abilityToAdd, ownerGameActor, targetGameActor); }
  void RemoveAbility() { targetGameActor->RemoveAbility(abilityToRemove); }

 private:
  std::string abilityToAdd, abilityToRemove;
  /// The giver, and the one who holds and receives the ability.
  Ref<GameActor> ownerGameActor, targetGameActor;
};
REGISTER_CLASS(AbilityDebugHandler);

}  // namespace grimvale
