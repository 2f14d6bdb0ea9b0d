/*
 * Draws one tier from its table row and the player's present tier, gives each cell its column, and
 * sells the next tier for gems. A purchase doesn't redraw this panel directly: it raises a static
 * event, and BattlePassView answers by building all the rows anew.
 */
#include "game/progression/battlepass/BattlePassTierPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/progression/battlepass/BattlepassItemContainer.h"

namespace grimvale {
namespace {

constexpr int kTierGemCost = 80;

}  // namespace

REGISTER_CLASS(BattlePassTierPanel);

void BattlePassTierPanel::Describe(Schema<BattlePassTierPanel>& schema) {
  schema.Field("rankText", &BattlePassTierPanel::rankText);
  schema.Field("lockedPanel", &BattlePassTierPanel::lockedPanel);
  schema.Field("unlockNowPanel", &BattlePassTierPanel::unlockNowPanel);
  schema.Field("ItemContainers", &BattlePassTierPanel::ItemContainers);
  schema.Field("unlockTierButton", &BattlePassTierPanel::unlockTierButton);
}

void BattlePassTierPanel::Start() {
  unlockTierButton->onClick.Subscribe(this, &BattlePassTierPanel::UnlockTier);
  // Gems that are claimed in this same view may make it affordable, so the price is never red.
  unlockTierButton->SetCost(CurrencyType::Gem, kTierGemCost, false, true, true);
}

void BattlePassTierPanel::Bind(const BattlePassRewardsData& rewardsData) {
  const int tier = PlayerSaveData::GetPlayerSaveData()->BattlePassTier();
  // Rows count from 0, players from 1.
  rankText->SetText(std::to_string(rewardsData.ID + 1));
  // At tier 3, row 3 shows neither panel, row 4 shows both, and row 5 only the lock.
  lockedPanel->SetActive(tier < rewardsData.ID);
  unlockNowPanel->SetActive(tier + 1 == rewardsData.ID);
  ItemContainers.at(0)->Bind(rewardsData, BattlePassRewardTierType::Freepass);
  ItemContainers.at(1)->Bind(rewardsData, BattlePassRewardTierType::PremiumPass);
}

void BattlePassTierPanel::UnlockTier() {
  // A payment that fails ends here, with no experience and no event.
  if (!CurrencySaveData::TryPay(CurrencyType::Gem, kTierGemCost)) return;
  // Only the missing part is added: if a tier took 100 and 30 were there, it would be 70. The
  // price is the same however little is missing.
  PlayerSaveData::GetPlayerSaveData()->AddBattlePassExperience(PlayerSaveData::BattlepassExperienceNeedPerTier -
                                                               PlayerSaveData::GetCurrentBattlepassRankProgress());
  // It comes last so that listeners read the new tier. BattlePassView destroys this very panel in
  // answer, so nothing after it may count on the panel.
  OnBattlepassTierUnlocked.Raise();
}

}  // namespace grimvale
