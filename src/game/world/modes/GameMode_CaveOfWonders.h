#pragma once

#include "game/services/TemplateNames.h"
#include "game/world/modes/GameMode_TimerBase.h"
#include "game/world/props/ReturnHomePortal.h"

namespace grimvale {

/// Counts the gold that the hero gathers against the clock. He keeps it only if he escapes in time.
class GameMode_CaveOfWonders : public GameMode_TimerBase {
 public:
  static void Describe(Schema<GameMode_CaveOfWonders>& schema);

  /// Adds to the haul, while there is time left.
  void SetGoldView(int amount);

  static inline Ref<GameMode_CaveOfWonders> instance;
  int collectedGold = 0;

 private:
  void Enabled() override;
  void Disabled() override;
  void QuestStart() override;

  Ref<Text> goldCollectedText;
};

/// The way out of the cave, which shows the result and so pays the haul.
class CaveOfWondersExitPortal : public ReturnHomePortal {
 public:
  static constexpr std::string_view KeyDungeonCompleteView = named::KeyDungeonCompleteView;
  static constexpr const char* KeyDungeonResult = "_DungeonResult";

 private:
  void Start() override;
  void DoAction() override;
};

}  // namespace grimvale
