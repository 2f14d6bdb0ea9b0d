/*
 * Fills the area display from the level manager and swaps the game mode's interface. SetInfo reads
 * the current area, tier and act, so these must be set before it is called. The completion text
 * comes separately, from LevelManager, whenever the count changes.
 */
#include "game/world/hud/DungeonUI.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/text/StringExtension.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

// A tier other than 1 or 2 reads as Normal.
std::string TierName(int tier) {
  if (tier == 2) return StringExtension::ColorChanged("Hell", DungeonUI::HellTierColor);
  if (tier == 1) return StringExtension::ColorChanged("Nightmare", DungeonUI::NightmareTierColor);
  return StringExtension::ColorChanged("Normal", DungeonUI::NormalTierColor);
}

}  // namespace

REGISTER_CLASS(DungeonUI);

void DungeonUI::Describe(Schema<DungeonUI>& schema) {
  schema.Field("tierText", &DungeonUI::tierText);
  schema.Field("actText", &DungeonUI::actText);
  schema.Field("areaLevelText", &DungeonUI::areaLevelText);
  schema.Field("currentAreaText", &DungeonUI::currentAreaText);
  schema.Field("previousAreaText", &DungeonUI::previousAreaText);
  schema.Field("completionText", &DungeonUI::completionText);
  schema.Field("gameModeUIs", &DungeonUI::gameModeUIs);
}

void DungeonUI::SetInfo() {
  const LevelManager& levels = *LevelManager::instance;
  const AreaData& area = *levels.CurrentAreaData;
  areaLevelText->SetText(fmt::format("Alvl: {}", area.AreaLevel));
  currentAreaText->SetText(area.Key);
  // Acts count from 0, so act 0 is shown as "Act 1".
  actText->SetText(fmt::format("Act {}", levels.currentAct + 1));
  previousAreaText->SetText(area.PreviousAreaData);
  tierText->SetText(TierName(levels.currentTier));

  // The old mode ends first, so an area without a mode, or with one that has no template, is left
  // with none running.
  SetGameMode(nullptr);
  if (area.GetGameMode() == GameMode::None) return;
  // None has no template, so the list begins one later: mode 1 uses entry 0.
  const size_t mode = static_cast<size_t>(area.GetGameMode()) - 1;
  if (mode >= gameModeUIs.size()) return LogError("The area display has no template for the mode {}.", area.GameMode);
  SetGameMode(gameModeUIs[mode]);
}

void DungeonUI::SetGameMode(const GameObject* gameModeUI) {
  // A template of null stops here, with the old mode gone and no new one.
  if (clonedGameModeUI) clonedGameModeUI->Destroy();
  clonedGameModeUI = gameModeUI ? &GetScene().Instantiate(*gameModeUI, &Object()) : nullptr;
}

void DungeonUI::UpdateCompletionText(int done, int total) { completionText->SetText(fmt::format("{} / {}", done, total)); }

}  // namespace grimvale
