/*
 * Fills a pop-up with a dungeon's name, rules and key price, and starts the dungeon once the keys
 * are paid. Bind keeps only the address of the area, so the row must outlive the view. Changes in
 * currency refresh the price and the button.
 */
#include "game/world/dungeons/KeyDungeonEntranceView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/text/StringExtension.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

REGISTER_CLASS(KeyDungeonEntranceView);

void KeyDungeonEntranceView::Describe(Schema<KeyDungeonEntranceView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("titleText", &KeyDungeonEntranceView::titleText);
  schema.Field("purchaseButton", &KeyDungeonEntranceView::purchaseButton);
  schema.Field("ruleTexts", &KeyDungeonEntranceView::ruleTexts);
}

void KeyDungeonEntranceView::Enabled() {
  PopUpView::Enabled();
  Listen(CurrencySaveData::OnAmountChanged, &KeyDungeonEntranceView::RefreshCostAndState);
}

void KeyDungeonEntranceView::Start() {
  PopUpView::Start();
  purchaseButton->onClick.Subscribe(this, &KeyDungeonEntranceView::EnterDungeon);
}

void KeyDungeonEntranceView::Bind(const AreaData& area) {
  bindedAreaData = &area;
  RefreshCostAndState();
  titleText->SetText(LevelManager::GetDungeonName(area));
  int number = 0;
  for (Text* text : ruleTexts) {
    // The term is its own fallback, so getting it back means that there is no translation. With
    // the Key "Cave" the first text asks for "Cave_Rule_1".
    const std::string term = fmt::format("{}_Rule_{}", area.Key, ++number);
    const std::string rule = StringExtension::TranslateOr(term, term);
    text->Object().SetActive(rule != term && !Trim(rule).empty());
    text->SetText(StringExtension::SpriteTag("QuestIcon") + rule);
  }
  // Comes last, since the loop changes which rows show and how long they are.
  RebuildLayout();
}

void KeyDungeonEntranceView::RefreshCostAndState() {
  // The listener is in place from enabling on, so a currency may change before Bind has run.
  if (!bindedAreaData) return;
  purchaseButton->SetCost(CurrencyType::DungeonKey, bindedAreaData->DungeonKeyNeed);
  purchaseButton->SetView(CurrencySaveData::CanAfford(CurrencyType::DungeonKey, 1));
}

void KeyDungeonEntranceView::EnterDungeon() {
  // Payment is the gate: when it fails, no area is built and the view stays open.
  if (!CurrencySaveData::TryPay(CurrencyType::DungeonKey, bindedAreaData->DungeonKeyNeed)) return;
  LevelManager::instance->BuildArea(*bindedAreaData, true);
  UIController::PressBack();
}

}  // namespace grimvale
