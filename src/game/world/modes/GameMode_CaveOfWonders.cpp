/*
 * Tallies the gold picked up while the quest is active, and lets the exit portal turn the tally
 * into a result view. The portal reaches the mode through the static instance, which is set on
 * enabling and cleared on disabling.
 */
#include "game/world/modes/GameMode_CaveOfWonders.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/items/ItemSystem.h"
#include "game/world/dungeons/KeyDungeonCompleteView.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {
namespace {

constexpr int kResultLayer = 12;

}  // namespace

REGISTER_CLASS(GameMode_CaveOfWonders);
REGISTER_CLASS(CaveOfWondersExitPortal);

void GameMode_CaveOfWonders::Describe(Schema<GameMode_CaveOfWonders>& schema) {
  schema.Extends<GameMode_TimerBase>();
  schema.Field("goldCollectedText", &GameMode_CaveOfWonders::goldCollectedText);
}

void GameMode_CaveOfWonders::Enabled() {
  GameMode_TimerBase::Enabled();
  instance = this;
  Listen(ItemSystem::OnGoldCollected, &GameMode_CaveOfWonders::SetGoldView);
}

void GameMode_CaveOfWonders::Disabled() {
  // Another mode may have registered itself before this one is disabled, and its entry must stay.
  if (instance.Get() == this) instance = nullptr;
}

void GameMode_CaveOfWonders::QuestStart() {
  GameMode_TimerBase::QuestStart();
  collectedGold = 0;
  // Draws "Gold: 0". It works only after the base call has set questActive, since SetGoldView
  // otherwise returns at once.
  SetGoldView(0);
}

void GameMode_CaveOfWonders::SetGoldView(int amount) {
  if (!questActive) return;
  collectedGold += amount;
  goldCollectedText->SetText(fmt::format("Gold: {}", collectedGold));
}

void CaveOfWondersExitPortal::Start() {
  CreateLabel();
  const AreaData* area = LevelManager::CurrentArea();
  if (clonedMapPropLabel && area) clonedMapPropLabel->SetLabelText("Escape " + LevelManager::GetDungeonName(*area));
}

void CaveOfWondersExitPortal::DoAction() {
  const GameMode_CaveOfWonders* cave = GameMode_CaveOfWonders::instance;
  // The exchange stands last, so the flag is set only when the quest is active; an attempt refused
  // earlier does not use the portal up.
  if (!cave || !cave->questActive || std::exchange(actionTriggered, true)) return;
  const AreaData& area = *LevelManager::CurrentArea();
  // The text's key is the area's key with the suffix added, and the tally fills its placeholder.
  const std::string message =
      StringExtension::Format(StringExtension::Translate(area.Key + KeyDungeonResult), {std::to_string(cave->collectedGold)});
  if (GameObject* view = UIController::PopupUI(KeyDungeonCompleteView, kResultLayer, true)) {
    // Inside this class the plain name means the string constant, so the view's type needs its
    // namespace.
    view->GetComponent<grimvale::KeyDungeonCompleteView>()->Bind(area, message);
  }
}

}  // namespace grimvale
