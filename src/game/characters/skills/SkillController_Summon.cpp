#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/characters/skills/AnimatedSkill.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/combat/navigation/NavmeshUltility.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

/// Places enemies round the caster one by one, and wakes them together. They drop nothing.
class SkillController_Summon : public AnimatedSkill {
 public:
  static void Describe(Schema<SkillController_Summon>& schema) {
    schema.Extends<AnimatedSkill>();
    schema.Field("EnemyKey", &SkillController_Summon::EnemyKey);
    schema.Field("spawnCount", &SkillController_Summon::spawnCount);
    schema.Field("summonEffectPrefab", &SkillController_Summon::summonEffectPrefab);
    schema.Field("delay", &SkillController_Summon::delay);
    schema.Field("summonDelay", &SkillController_Summon::summonDelay);
    schema.Field("alertDelay", &SkillController_Summon::alertDelay);
    schema.Field("minRadius", &SkillController_Summon::minRadius);
    schema.Field("maxRadius", &SkillController_Summon::maxRadius);
  }

  void DoActionPointEvents() override {
    AnimatedSkill::DoActionPointEvents();
    CallLater(delay, [this] {
      StopSummoning();
      StartRoutine(Summon());
    });
  }

 private:
  void Validate(const Json& fields, Reader& reader) override {
    AnimatedSkill::Validate(fields, reader);
    if (IsTableLoaded<CharacterData>() && !FindRow<CharacterData>(EnemyKey))
      fields.Fail("\"EnemyKey\" must name a CharacterData row");
  }

  Routine Summon() {
    for (int i = 0; i < spawnCount; i++) {
      const Vec3 point =
          NavmeshUltility::GenerateRandomPointAroundDonut(Position(), minRadius, maxRadius, characterActor->GetAgent());
      if (Enemy* enemy = EnemySpawnPoint::DynamicSpawnEnemy(EnemyKey, characterActor->level, point)) {
        waiting.emplace_back(enemy);
        enemy->SetDropItems(false);
        enemy->Object().SetRotation(Yaw(Rng().Range(0.f, 360.f)));
      }
      ShowEffect(summonEffectPrefab, point + kUp * 1.5f, 1);
      co_await Seconds{summonDelay};
    }
    co_await Seconds{alertDelay};
    WakeSummons();
  }

  void WakeSummons() {
    for (Enemy* enemy : std::exchange(waiting, {})) {
      if (enemy && !enemy->IsDead && enemy->Object().IsActive()) enemy->SetToAlert(false);
    }
  }

  /// Those already placed must not stay idle and untouchable.
  void StopSummoning() {
    StopAllRoutines();
    WakeSummons();
  }

  void Interrupt() override {
    AnimatedSkill::Interrupt();
    StopSummoning();
  }

  /// The key of their CharacterData row.
  std::string EnemyKey;
  int spawnCount = 8;
  /// Shown for a second, 1.5 units above each. Optional.
  Ref<GameObject> summonEffectPrefab;
  /// Seconds: from the action point to the first, after each, and from the last until they wake.
  float delay = 0, summonDelay = 0.1f, alertDelay = 0;
  /// The ring in which they appear.
  float minRadius = 3, maxRadius = 6;

  std::vector<Ref<Enemy>> waiting;
};

REGISTER_CLASS(SkillController_Summon);

}  // namespace grimvale
