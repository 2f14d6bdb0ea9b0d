#pragma once

#include "game/world/modes/GameMode_TimerBase.h"

namespace grimvale {

/// A ride that goes down the faster the more gears the hero holds, until the time is up.
class GameMode_AbyssElevator : public GameMode_TimerBase {
 public:
  static void Describe(Schema<GameMode_AbyssElevator>& schema);

  static void ChangeGearsAmount(int change);
  void RefreshGearCountText();

  static inline int CollectGears = 0;
  static inline Event<> OnGearAmountChanged;

 private:
  void Enabled() override;
  void Update() override;
  void QuestStart() override;
  void SetDepth(float metres);

  Ref<Text> depthText, gearCountText;
  float depth = 0;
};

}  // namespace grimvale
