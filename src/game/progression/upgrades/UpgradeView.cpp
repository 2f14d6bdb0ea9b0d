/*
 * Shows the selected hero's remaining points and level, and binds a card to each upgrade row.
 * While the view is enabled, game time stands still and changes of points, player data or currency
 * lead back to RefreshView, which draws everything but the portrait again. Points are spent on the
 * hero's record in memory, and CloseView hands that record to the SaveHandler. AttempLevelUp is
 * apart from this: it spends gold on the account's own level.
 */
#include "game/progression/upgrades/UpgradeView.h"

#include <numeric>

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/upgrades/UpgradeCardBase.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

REGISTER_CLASS(UpgradeView);

void UpgradeView::Describe(Schema<UpgradeView>& schema) {
  schema.Field("upgradeCardContainer", &UpgradeView::upgradeCardContainer);
  schema.Field("closeButton", &UpgradeView::closeButton);
  schema.Field("resetButton", &UpgradeView::resetButton);
  schema.Field("pointsRemainText", &UpgradeView::pointsRemainText);
  schema.Field("playerLevelText", &UpgradeView::playerLevelText);
  schema.Field("portrait", &UpgradeView::portrait);
  schema.Operation("CloseView", &UpgradeView::CloseView);
}

int UpgradeView::GetRemainingSkillPoints() {
  const auto hero = HeroSaveData::Selected();
  return hero->GetTotalStatPointAtCurrentLevel() - hero->GetTotalAllocatedStatPoints();
}

// Adds up the first upgradeLevel prices: level 3 gives 10 + 20 + 30 = 60. The clamp makes a
// negative level cost 0 and one past the table cost the whole table.
int UpgradeView::GetTotalGoldSpentUpToLevel(int upgradeLevel) {
  return std::accumulate(UnlockPrice.begin(), UnlockPrice.begin() + std::clamp<int>(upgradeLevel, 0, UnlockPrice.size()), 0);
}

std::optional<int> UpgradeView::NextUnlockPrice() {
  const int level = PlayerSaveData::GetPlayerSaveData()->UpgradeLevel;
  // The level reached is also the index of the next price: level 0 costs 10, level 10 costs 200,
  // and at 32 the table is used up.
  if (level < 0 || level >= std::ssize(UnlockPrice)) return {};
  return UnlockPrice[level];
}

void UpgradeView::Enabled() {
  GetTime().scale = 0;
  for (Event<>* event :
       {&UpgradeCardBase::OnUpgradeCardPointAllocated, &PlayerSaveData::OnSaveDataChanged, &CurrencySaveData::OnAmountChanged})
    Listen(*event, &UpgradeView::RefreshView);
}

void UpgradeView::Disabled() { GetTime().scale = 1; }

void UpgradeView::Start() {
  closeButton->onClick.Subscribe(this, &UpgradeView::CloseView);
  resetButton->onClick.Subscribe(this, &UpgradeView::Reset);
  RefreshView();
  portrait->SetSprite(UIController::GetHeroIcon(HeroSaveData::Selected()->ID));
}

void UpgradeView::AttempLevelUp() {
  const auto price = NextUnlockPrice();
  if (!price) return;
  if (CurrencySaveData::CanAfford(CurrencyType::Gold, *price, true)) {
    // The price was read before the level rises, so the sum taken is the sum that was checked.
    CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-*price);
    PlayerSaveData::GetPlayerSaveData()->UpgradeLevelUp();
  }
  RefreshView();
}

void UpgradeView::RefreshView() {
  pointsRemainText->SetText(fmt::format("{}<color=#FFD500><size=60>{}</size></color>",
                                        StringExtension::Translate("UpgradeView_PointsRemain"), GetRemainingSkillPoints()));
  // Levels count from 0 in the record and from 1 on the screen.
  playerLevelText->SetText(fmt::format("Lv. {}", HeroSaveData::Selected()->currentLevel + 1));
  int id = 0;
  // A card's place among the children decides its row, so reordering them reassigns the rows. The
  // id has to be set first, as Bind reads it.
  for (UpgradeCardBase* card : upgradeCardContainer->GetComponentsInChildren<UpgradeCardBase>()) {
    card->SetIDView(id++);
    card->Bind();
  }
}

void UpgradeView::Reset() {
  HeroSaveData::Selected()->RespecStats();
  RefreshView();
}

void UpgradeView::CloseView() {
  UIController::PressBack();
  // The record is handed over before the events are raised, so their listeners run after it.
  SaveHandler::Instance()->Set(HeroSaveData::Selected());
  OnAttributeUpgradeViewClosed.Raise();
  OnCloseView.Raise();
}

}  // namespace grimvale
