#pragma once

#include "engine/scene/Component.h"
#include "game/data/tables/ItemType.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
}

namespace grimvale {

class GameActor;
class HeroPlayer;

/// Auto-play: walks the hero through an act that he has cleared, from home to its boss, by the same drag that a finger gives.
class BottingManager : public Component {
 public:
  static void Describe(Schema<BottingManager>& schema);

  static inline Ref<BottingManager> Instance;

  void StartBotting();
  void StopBotting();
  /// Bound to the death of each act's boss.
  void SetToBossKilled() { bossKilled = true; }
  bool IsBotting() const { return isBotting; }

  // Since the start.
  int goldEarned = 0, equipmentFound = 0, uniqueFound = 0, shardEarned = 0, runeEarned = 0;
  float bottingStartTime = 0;

 private:
  void Enabled() override;
  void Start() override;
  void Update() override;
  void RefreshView();
  void RecordItemCollected(ItemType type, int amount);
  bool IsFinished();
  Vec3 ChooseGoal(HeroPlayer& hero);

  /// These two show while it runs; the panel offers the start.
  Ref<GameObject> textLabel, blockView, bottingPanelView;
  Ref<Button> stopButtonButton;

  Ref<GameActor> searchedClosestTarget;
  bool isBotting = false, bossKilled = false, bossLootDropped = false;
  float lastLootTime = 0;
};

}  // namespace grimvale
