#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/CombatMessage.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {
namespace {

CombatMessage& TakeNumber(const CombatMessage& prefab) {
  return *PoolingSystem::instance->GetObjectFromPool(prefab.Object(), false).GetComponent<CombatMessage>();
}

}  // namespace

/// Shows each hit and each dodge of an actor for a second, without moving.
class CombatMessageHandler : public Component {
 public:
  static void Describe(Schema<CombatMessageHandler>& schema) {
    schema.Field("combatMessage", &CombatMessageHandler::combatMessage);
    schema.Field("gameActor", &CombatMessageHandler::gameActor);
  }

 private:
  void Enabled() override {
    Listen(gameActor->OnDodged, &CombatMessageHandler::ShowMessage);
    Listen(gameActor->OnDamageTaken, &CombatMessageHandler::ShowMessage);
  }

  void ShowMessage(AttackMessage* attackMessage) {
    if (!attackMessage || !combatMessage) return;
    CombatMessage& number = TakeNumber(*combatMessage);
    number.Bind(*attackMessage);
    number.SetPosition();
    PoolingSystem::instance->ReturnObjectToPool(number.Object(), 1, false);
  }

  /// The number's template: "@Name".
  Ref<CombatMessage> combatMessage;
  Ref<GameActor> gameActor;
};

/// Throws up a number at each hit on a living actor, and lets the template add a flash or a sound.
class DamageResponse : public Component {
 public:
  static void Describe(Schema<DamageResponse>& schema) {
    schema.Field("damageNumberPrefab", &DamageResponse::damageNumberPrefab);
    schema.Field("gameActor", &DamageResponse::gameActor);
    schema.Field("isPlaying", &DamageResponse::isPlaying);
    schema.Field("OnDamagedEvents", &DamageResponse::OnDamagedEvents);
  }

 private:
  void Enabled() override { Listen(gameActor->OnDamageTaken, &DamageResponse::DoResponse); }

  void DoResponse(AttackMessage* attackMessage) {
    if (gameActor->IsDead || !attackMessage || isPlaying || !damageNumberPrefab) return;
    CombatMessage& number = TakeNumber(*damageNumberPrefab);
    number.ResetDamageAmount();
    number.Bind(*attackMessage);
    number.PlayAnimation();
    number.SetPosition();
    OnDamagedEvents.Raise();
  }

  /// The number's template: "@Name".
  Ref<CombatMessage> damageNumberPrefab;
  Ref<GameActor> gameActor;
  /// Blocks the response.
  bool isPlaying = false;
  Event<> OnDamagedEvents;
};

/// Hears of an actor's heals. They show nothing, since regeneration would bury the fight in numbers.
class HealResponse : public Component {
 public:
  static void Describe(Schema<HealResponse>& schema) {
    schema.Field("healingNumber", &HealResponse::healingNumber);
    schema.Field("actor", &HealResponse::actor);
    schema.Field("healFX", &HealResponse::healFX);
  }

 private:
  void Start() override { actor->OnHeal.Subscribe(this, &HealResponse::PlayResponse); }
  void PlayResponse(int amount) {}

  Ref<HealingNumber> healingNumber;
  Ref<GameActor> actor;
  Ref<ParticleSystem> healFX;
};

REGISTER_CLASS(CombatMessageHandler);
REGISTER_CLASS(DamageResponse);
REGISTER_CLASS(HealResponse);

}  // namespace grimvale
