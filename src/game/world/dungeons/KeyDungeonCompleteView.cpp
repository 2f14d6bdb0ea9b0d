/*
 * Shows a dungeon's name and a closing message, and credits the gold collected in the cave. The
 * payment happens while the view is bound, not when the button is pressed; the button only leads
 * home and closes the view.
 */
#include "game/world/dungeons/KeyDungeonCompleteView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/UIController.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/modes/GameMode_CaveOfWonders.h"

namespace grimvale {

REGISTER_CLASS(KeyDungeonCompleteView);
REGISTER_CLASS(KeyDungeonCompleteView_GoldDungeon);

void KeyDungeonCompleteView::Describe(Schema<KeyDungeonCompleteView>& schema) {
  schema.Field("dungeonNameText", &KeyDungeonCompleteView::dungeonNameText);
  schema.Field("messageText", &KeyDungeonCompleteView::messageText);
  schema.Field("continueButton", &KeyDungeonCompleteView::continueButton);
}

void KeyDungeonCompleteView::Start() { continueButton->onClick.Subscribe(this, &KeyDungeonCompleteView::Continue); }

void KeyDungeonCompleteView::Bind(const AreaData& area, std::string message) {
  dungeonNameText->SetText(LevelManager::GetDungeonName(area));
  messageText->SetText(std::move(message));
  // Every call pays, so a view is to be bound once for each run. Without a cave game mode there is
  // no instance, and nothing is paid.
  if (const GameMode_CaveOfWonders* cave = GameMode_CaveOfWonders::instance) {
    CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(cave->collectedGold);
  }
}

// The loop ends as soon as this view no longer shows, so views beneath it stay open.
void KeyDungeonCompleteView::Continue() {
  LevelManager::instance->ReturnToHome();
  // The game may have ended behind this view, and then the game-over view is the newer one.
  while (UIController::IsShowing(CaveOfWondersExitPortal::KeyDungeonCompleteView)) UIController::PressBack();
}

}  // namespace grimvale
