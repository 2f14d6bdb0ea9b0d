#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class BattlepassItemContainer;
class PurchaseButton;
struct BattlePassRewardsData;

/// One tier of the pass, with its two rewards. The next tier can be bought.
class BattlePassTierPanel : public Component {
 public:
  static void Describe(Schema<BattlePassTierPanel>& schema);

  void Bind(const BattlePassRewardsData& rewardsData);
  /// Takes gems for the experience that the next tier lacks.
  void UnlockTier();

  static inline Event<> OnBattlepassTierUnlocked;

 private:
  void Start() override;

  Ref<Text> rankText;
  /// Shown on every tier not reached; shown on the first of them.
  Ref<GameObject> lockedPanel, unlockNowPanel;
  /// The free cell, then the premium one.
  std::vector<Ref<BattlepassItemContainer>> ItemContainers;
  Ref<PurchaseButton> unlockTierButton;
};

}  // namespace grimvale
