// Components through which templates give abilities.
#include <set>

#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/combat/abilities/AttackAbilityHandler.h"
#include "game/combat/actors/GameActor.h"
#include "game/data/tables/AbilityData.h"
#include "game/data/tables/GameDataManager.h"

namespace grimvale {
namespace {

/// A key that names no ability would give nothing, and say so only when it is given.
void ValidateAbilityKey(const Json& fields, std::string_view field, const std::string& key) {
  // Preloaded templates are read before the tables; the content check reads them all again afterwards.
  if (IsTableLoaded<AbilityData>() && !FindRow<AbilityData>(key)) {
    fields.Fail(fmt::format("\"{}\" must name an AbilityData row, and \"{}\" does not", field, key));
  }
}

}  // namespace

/// Gives an ability to every actor but its owner, friend or foe, for as long as he stands in its trigger volume.
class AbilityTrigger : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<AbilityTrigger>& schema) {
    schema.Field("owner", &AbilityTrigger::owner);
    schema.Field("abilityKey", &AbilityTrigger::abilityKey);
  }

  void SetOwner(GameActor* gameActor) override { owner = gameActor; }
  void Validate(const Json& fields, Reader&) override { ValidateAbilityKey(fields, "abilityKey", abilityKey); }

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

void AttackAbilityHandler::Describe(Schema<AttackAbilityHandler>& schema) {
  schema.Field("sourceKey", &AttackAbilityHandler::sourceKey);
  schema.Field("attack", &AttackAbilityHandler::attack);
}

void AttackAbilityHandler::Validate(const Json& fields, Reader&) {
  ValidateAbilityKey(fields, "sourceKey", sourceKey);
  if (!attack) fields.Fail("\"attack\" must name the attack whose hits give the ability");
}

void AttackAbilityHandler::Give(const AttackMessage& hit, GameActor* receiver) {
  if (receiver) receiver->AddAbility(sourceKey, hit.attacker, receiver);
}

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
  // Not through Listen: a hit that ends its bullet switches this off while its event is still being raised, and must still give.
  void Enabled() override { attack->AttackHitEvents.Subscribe(this, &GiveAbilityToDefender_OnAttackHit::GiveAbility); }
  void Disabled() override { attack->AttackHitEvents.Unsubscribe(this, &GiveAbilityToDefender_OnAttackHit::GiveAbility); }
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
