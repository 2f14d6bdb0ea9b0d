#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class Enemy;
struct EnemyGroupData;
struct EnemySpawnData;

/// A rule that replaces free roaming with a quest. It sits on the mode's interface, and can send in waves of enemies.
class GameModeBase : public Component {
 public:
  static void Describe(Schema<GameModeBase>& schema);

  /// One enemy of the mix, on the mesh somewhere in a ring, and not initialised. Nothing for an empty mix.
  static Enemy* SpawnEnemy(std::span<const EnemySpawnData> entries, Vec3 position, float innerRadius, float outerRadius);
  /// The template of one enemy of the mix, by weight.
  static const Enemy* SelectEnemy(std::span<const EnemySpawnData> entries);

  /// The player has won the current area's quest.
  static inline Event<> OnQuestCompleted;

 protected:
  void Enabled() override;
  void Start() override { QuestStart(); }
  virtual void QuestStart() { questInProgress = true; }
  virtual void QuestFail() {}
  virtual void QuestComplete() {}
  virtual int GetLevel() const { return 0; }
  virtual int GetMaxBioMass() const;
  virtual void SetEnemyInitState(Enemy& enemy) {}

  /// Marks places round the origin, and a moment later fills them with enemies of the group.
  Routine SpawnWave(const EnemyGroupData* group);

  std::vector<Ref<Enemy>> spawnedEnemies;
  bool questInProgress = false;
  /// The headline, such as the wave counter.
  Ref<Text> missionText;

 private:
  /// An enemy that is about to come.
  struct Arrival {
    const Enemy* prefab = nullptr;
    Vec3 position{0.f};
    Ref<GameObject> indicator;
  };

  std::vector<Arrival> PlanWave();

  /// Optional: the mark that shows where an enemy will come.
  Ref<GameObject> spawnIndicatorPrefab;
  /// Plays where an enemy comes.
  Ref<GameObject> enemySpawnPFX;
  const EnemyGroupData* cachedEnemyGroupData = nullptr;
};

/// Shows its interface and has no rule, so its area needs an exit of its own.
class GameMode_KillQuest : public GameModeBase {
 private:
  void QuestStart() override {}
};

}  // namespace grimvale
