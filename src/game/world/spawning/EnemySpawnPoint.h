#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class Enemy;
struct CharacterData;
struct EnemyGroupData;
struct EnemySpawnData;

/// Spawns one of the area's groups when it comes into view, and wakes it when the hero nears.
class EnemySpawnPoint : public Component {
 public:
  static void Describe(Schema<EnemySpawnPoint>& schema);

  /// One enemy by the key of its row, untouchable until it is alerted. Nothing for an unknown key.
  static Enemy* DynamicSpawnEnemy(std::string_view key, int level, Vec3 position);
  /// One of the current area's groups, at random.
  static const EnemyGroupData* GetEnemyGroupData();
  /// One of the mix, by weight. Nothing for an empty mix.
  static const CharacterData* PickByWeight(std::span<const EnemySpawnData> entries);

  /// Spawns the group, once, if the hero is near enough.
  virtual void SpawnAll();
  /// One enemy of the mix, somewhere in a ring.
  Enemy* SpawnEnemy(std::span<const EnemySpawnData> entries, Vec3 center, float innerRadius, float outerRadius);
  /// With a margin of a fifth of the screen.
  bool IsPositionInCameraView(Vec3 position) const;

  /// The ring in which the group is scattered. With no outer radius all stand at its centre.
  float minDonut = 0, maxDonut = 0;
  /// Added to the area's level.
  int additioanEnemyLevel = 0;
  std::vector<Ref<Enemy>> enemies;
  bool spawned = false;

 protected:
  void Enabled() override;
  void Start() override;
  void Update() override;
  virtual void SetToActivatedState() { isActivated = true; }
  bool HeroIsWithin(float distance) const;
  void AlertGroupNearHero();
  void AlertGroup();

  bool isActivated = false;
  Vec3 centerPoint{0.f};

 private:
  bool spawnGroupAlerted = false;
};

}  // namespace grimvale
