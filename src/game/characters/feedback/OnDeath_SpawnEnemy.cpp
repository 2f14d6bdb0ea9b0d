#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Enemy.h"
#include "game/combat/attacks/HitEffects.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/world/spawning/EnemySpawnPoint.h"

namespace grimvale {

/// Lets others burst from a dying enemy. Bind `DeathSpawn` to its death events.
class OnDeath_SpawnEnemy : public Component {
 public:
  static void Describe(Schema<OnDeath_SpawnEnemy>& schema) {
    schema.Field("gameActor", &OnDeath_SpawnEnemy::gameActor);
    schema.Field("sourceKey", &OnDeath_SpawnEnemy::sourceKey);
    schema.Field("minSpawnCount", &OnDeath_SpawnEnemy::minSpawnCount);
    schema.Field("maxSpawnCount", &OnDeath_SpawnEnemy::maxSpawnCount);
    schema.Field("minMaxRadius", &OnDeath_SpawnEnemy::minMaxRadius);
    schema.Field("spawnActionPFXPrefab", &OnDeath_SpawnEnemy::spawnActionPFXPrefab);
    schema.Field("spawnPFXPrefab", &OnDeath_SpawnEnemy::spawnPFXPrefab);
    schema.Operation("DeathSpawn", &OnDeath_SpawnEnemy::DeathSpawn);
  }

  void DeathSpawn() {
    ShowEffect(spawnActionPFXPrefab, Position() + kUp * 2.5f, kEffectSeconds);
    LogInfo("Death Spawn");
    for (int left = Rng().Range(minSpawnCount, maxSpawnCount + 1); left > 0; left--) {
      const float radius = Rng().Range(minMaxRadius.x, minMaxRadius.y), angle = Rng().Range(0.f, 2 * kPi);
      const Vec3 point = Position() + Vec3(std::cos(angle), 0.f, std::sin(angle)) * radius;
      if (Enemy* enemy = EnemySpawnPoint::DynamicSpawnEnemy(sourceKey, gameActor->level, point)) enemy->SetToAlert(false);
      ShowEffect(spawnPFXPrefab, point + kUp * 1.5f, kEffectSeconds);
    }
  }

 private:
  static constexpr float kEffectSeconds = 3;

  void Validate(const Json& fields, Reader&) override {
    if (IsTableLoaded<CharacterData>() && !FindRow<CharacterData>(sourceKey))
      fields.Fail("\"sourceKey\" must name a CharacterData row");
  }

  /// Gives them its level.
  Ref<GameActor> gameActor;
  /// The key of their CharacterData row.
  std::string sourceKey = "Default";
  /// Both ends included.
  int minSpawnCount = 1, maxSpawnCount = 3;
  /// The ring in which they appear.
  Vec2 minMaxRadius{1.f, 3.f};
  /// Shown 2.5 units above the body, and 1.5 above each newcomer. Both are optional.
  Ref<GameObject> spawnActionPFXPrefab, spawnPFXPrefab;
};

REGISTER_CLASS(OnDeath_SpawnEnemy);

}  // namespace grimvale
