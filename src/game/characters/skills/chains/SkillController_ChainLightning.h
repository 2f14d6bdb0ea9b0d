#pragma once

#include <vector>

#include "game/characters/skills/SkillControllerBase.h"

namespace grimvale {

class Attack;
class ChainLightningVFX;

/// Lightning that jumps from enemy to enemy and hits each once. It costs nothing and never reports that it is done.
class SkillController_ChainLightning : public SkillControllerBase {
 public:
  static void Describe(Schema<SkillController_ChainLightning>& schema);

  void StartSkill() override;
  /// How many enemies a cast of that actor hits.
  static int GetChainLightningCount(const GameActor& actor);
  /// The nearest one that is active and touchable; of equally near ones, the first.
  static GameActor* GetRandomActorFromPoint(const std::vector<Ref<GameActor>>& actors, Vec3 point, float maxDistance);

 private:
  Routine Chain();
  void Strike(GameActor& target);

  /// The template of one arc.
  Ref<ChainLightningVFX> chainLightningVFXPrefab;
  /// How far above an enemy's feet an arc ends.
  float upOffset = 0.5f;
  Ref<Attack> attack;
  /// The seconds between two jumps.
  float delay = 0;

  std::vector<Ref<GameActor>> possibleTargets;
  Vec3 lastHitTargetPosition{0.f};
};

}  // namespace grimvale
