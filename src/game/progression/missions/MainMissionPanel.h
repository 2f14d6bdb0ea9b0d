#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

struct MissionData;

/// Shows the main line's current quest and its reward, and pays it once the objective is reached.
class MainMissionPanel : public Component {
 public:
  static void Describe(Schema<MainMissionPanel>& schema);

  /// Lets the current quest count.
  void SetMainmission();
  void RefreshView();
  void ClaimReward();
  /// For development: moves on without the reward.
  void DEBUGCOMPLETEMISSION();

 private:
  void Enabled() override;
  void Start() override;
  void SetRewardIcon(const MissionData& data);
  void NextQuest();

  /// Shown only while there is a reward to claim.
  Ref<Button> claimButton;
  Ref<Text> missionText, amountText, questNumberText;
  /// The icons of shards, gold and gems, in that order.
  std::vector<Ref<GameObject>> rewardIcons;
  /// What lies behind the reward.
  Ref<GameObject> rewardItemBase;
  /// Hidden after the last quest.
  Ref<GameObject> panel;
};

}  // namespace grimvale
