#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/progression/drops/DropItemManager.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"

namespace grimvale {

/// What happens when a character dies.
class DeathResponseBase : public Component {
 public:
  static void Describe(Schema<DeathResponseBase>& schema) { schema.Field("characterActor", &DeathResponseBase::characterActor); }

 protected:
  virtual void DoDeathAction(AttackMessage* attackMessage) {}

  /// Swaps the body for the effect. Without one, the body stays where it fell.
  void Explode(const GameObject* explosionPrefab) const {
    if (!explosionPrefab) return;
    ShowEffect(explosionPrefab, Position(), kExplosionSeconds);
    PoolingSystem::instance->ReturnObjectToPool(Object(), 0, true);
  }

  Ref<CharacterActor> characterActor;

 private:
  static constexpr float kExplosionSeconds = 3;

  // Not in Start: a character can be killed in the frame that made him.
  void Created() override { characterActor->OnDeathEvent.Subscribe(this, &DeathResponseBase::DoDeathAction); }
};

/// An ordinary death: loot, an explosion, and back to the pool.
class DeathResonse_Common : public DeathResponseBase {
 public:
  static void Describe(Schema<DeathResonse_Common>& schema) {
    schema.Extends<DeathResponseBase>();
    schema.Field("OnDeathEvents", &DeathResonse_Common::OnDeathEvents);
    schema.Field("deathExplosionPrefab", &DeathResonse_Common::deathExplosionPrefab);
    schema.Field("bloodTrailPFX", &DeathResonse_Common::bloodTrailPFX);
  }

 private:
  static constexpr int kLastOnboardingKill = 20, kStarterPiece = 9, kLegendary = 3;

  void Enabled() override {
    if (bloodTrailPFX) bloodTrailPFX->Stop();
    characterActor->animator->Play(CharacterActor::ANIMSTATENAME_DEFAULT);
    characterActor->SetViewToDefault();
  }

  void DoDeathAction(AttackMessage* attackMessage) override {
    GameActorContainer::UnRegister(characterActor);
    if (bloodTrailPFX) bloodTrailPFX->Play();
    characterActor->animator->Play(CharacterActor::ANIMSTATENAME_DEATH);
    const auto tutorial = TutorialSaveData::Find();
    if (tutorial && tutorial->KillCount <= kLastOnboardingKill && !tutorial->OnboardingCompleted) {
      CountOnboardingKill(*tutorial);
    } else {
      RollLoot(attackMessage);
    }
    OnDeathEvents.Raise();
    Explode(deathExplosionPrefab);
  }

  void RollLoot(const AttackMessage* attackMessage) const {
    const auto* enemy = dynamic_cast<const Enemy*>(characterActor.Get());
    if (enemy && !enemy->CanDropItems) return;
    const auto roll = enemy && enemy->IsElite ? DropItemManager::RollDropItems_Elite : DropItemManager::RollDropItem;
    roll(attackMessage, Position(), 0, *characterActor);
  }

  /// A new player's first kills drop nothing but two set pieces.
  void CountOnboardingKill(TutorialSaveData& tutorial) const {
    tutorial.AddKillCount();
    if (tutorial.KillCount == kLastOnboardingKill) {
      DropItemManager::DropTetrisEquipment(Position(), kLegendary);
    } else if (tutorial.KillCount == 1) {
      DropItemManager::DropSpecificEquipment(kStarterPiece, 0, 0, Position());
    } else {
      return;
    }
    GameAnalyticEventHandler::SendDesignEvent(fmt::format("Onboarding:KillCount:{}", tutorial.KillCount));
  }

  /// Raised after the loot, while the body is still there.
  Event<> OnDeathEvents;
  /// Shown for 3 s. Without it the body never returns to the pool.
  Ref<GameObject> deathExplosionPrefab;
  /// Played on the body. Optional.
  Ref<ParticleSystem> bloodTrailPFX;
};

/// The death of a tower's attacker. One in three drops an elite's loot, unless it blew itself up.
class DeathResponse_AbyssMech : public DeathResponseBase {
 public:
  static void Describe(Schema<DeathResponse_AbyssMech>& schema) {
    schema.Extends<DeathResponseBase>();
    schema.Field("deathExplosionPrefab", &DeathResponse_AbyssMech::deathExplosionPrefab);
  }

 private:
  void DoDeathAction(AttackMessage* attackMessage) override {
    GameActorContainer::UnRegister(characterActor);
    const bool blewItselfUp = attackMessage && attackMessage->attacker && attackMessage->attacker == attackMessage->defender;
    if (!blewItselfUp && Rng().Value() > 0.66f) {
      DropItemManager::RollDropItems_Elite(attackMessage, characterActor->Position(), 1, *characterActor);
    }
    Explode(deathExplosionPrefab);
  }

  /// Shown for 3 s.
  Ref<GameObject> deathExplosionPrefab;
};

/// Does nothing at death.
class DeathResponse_Elite : public DeathResponseBase {};

REGISTER_CLASS(DeathResonse_Common);
REGISTER_CLASS(DeathResponse_AbyssMech);
REGISTER_CLASS(DeathResponse_Elite);

}  // namespace grimvale
