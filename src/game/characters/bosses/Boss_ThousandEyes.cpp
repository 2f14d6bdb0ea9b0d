#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Boss.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

/// A boss from which a hit now and then knocks an eyeball loose.
class Boss_ThousandEyes : public Boss {
 public:
  static void Describe(Schema<Boss_ThousandEyes>& schema) {
    schema.Extends<Boss>();
    schema.Field("eyeBreak", &Boss_ThousandEyes::eyeBreak);
    schema.Field("spawnCooldown", &Boss_ThousandEyes::spawnCooldown);
  }

  void TakeDamage(AttackMessage* attackMessage) override {
    Boss::TakeDamage(attackMessage);
    if (Now() - lastSpawnTime > spawnCooldown && Rng().Value() > 0.9f && HeroPlayer::instance) ThrowEyeball();
  }

 private:
  static constexpr const char* EyeballEnemyID = "Eyeball";
  static constexpr float kThrowHeight = 6, kJumpHeight = 5, kJumpSeconds = 0.6f, kEffectSeconds = 2;

  /// It lands behind the boss, as the hero sees it.
  void ThrowEyeball() {
    lastSpawnTime = Now();
    const Vec3 start = Position() + kUp * kThrowHeight;
    const Vec3 away = Normalized(Flat(Position() - HeroPlayer::instance->Position()));
    const float back = Rng().Range(2.f, 4.f), aside = Rng().Range(-1.5f, 1.5f);
    Enemy* eyeball = EnemySpawnPoint::DynamicSpawnEnemy(EyeballEnemyID, level, Position());
    if (!eyeball) return;
    // The agent would hold it on the ground. Its alert switches it on again.
    eyeball->GetAgent()->SetEnabled(false);
    eyeball->Object().SetPosition(start);
    const Vec3 landing = Flat(start) + away * back + Yaw(90) * away * aside;
    TweenJump(eyeball->Object(), landing, kJumpHeight, 1, kJumpSeconds).WithEase(Ease::InQuad).Play();
    ShowEffect(eyeBreak, start, kEffectSeconds);
  }

  /// Shown where an eyeball comes loose.
  Ref<GameObject> eyeBreak;
  /// The least game seconds between two eyeballs.
  float spawnCooldown = 1.5f;

  float lastSpawnTime = 0;
};

REGISTER_CLASS(Boss_ThousandEyes);

}  // namespace grimvale
