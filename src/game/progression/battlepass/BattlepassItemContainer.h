#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
}

namespace grimvale {

class BattlePassRewardSaveData;
struct BattlePassRewardsData;
struct GetItemsData;

/// A column of the pass. The third has no rewards.
enum class BattlePassRewardTierType { Freepass, PremiumPass, SuperPass };

/// One reward of a tier, which a tap claims.
class BattlepassItemContainer : public Component {
 public:
  static void Describe(Schema<BattlepassItemContainer>& schema);

  void Bind(const BattlePassRewardsData& rewardsData, BattlePassRewardTierType rewardTierType);
  void RefreshView();
  void ClaimReward();

 private:
  void Start() override;
  /// The one of a row's two cells that belongs to this column.
  std::string OfColumn(const std::string& free, const std::string& premium) const;
  bool& ClaimedFlag(BattlePassRewardSaveData& save) const;
  const GetItemsData* Reward() const;
  bool TierIsReached() const;

  Ref<Button> claimButton;
  /// Shown while it can be claimed; shown once it is.
  Ref<GameObject> claimNoti, claimedPanel;
  /// The parent of the reward's card.
  Ref<GameObject> itemContainer;
  const BattlePassRewardsData* RewardsData = nullptr;
  BattlePassRewardTierType RewardTierType = BattlePassRewardTierType::Freepass;
};

}  // namespace grimvale
