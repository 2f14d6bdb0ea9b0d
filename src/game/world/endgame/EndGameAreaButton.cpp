/*
 * Decides whether a landmark's area may be entered, and shows how its record stands. Init has to
 * run first, because it loads the row and the record that the other methods read. Prerequisites
 * are looked up in the save data at each check. EnterArea tests again at the press, then makes the
 * record, builds the area and goes back from the map.
 */
#include "game/world/endgame/EndGameAreaButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/world/endgame/EndGameProgress.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

namespace {

// AreaFailed compares strictly: counts of 0, 1 and 2 leave the way open, and 3 closes it.
constexpr int kFailuresAllowed = 2;

}  // namespace

REGISTER_CLASS(EndGameAreaButton);

void EndGameAreaButton::Describe(Schema<EndGameAreaButton>& schema) {
  schema.Field("id", &EndGameAreaButton::id);
  schema.Field("landmarkIcon", &EndGameAreaButton::landmarkIcon);
  schema.Field("clearedFlag", &EndGameAreaButton::clearedFlag);
  schema.Field("retryCounterBase", &EndGameAreaButton::retryCounterBase);
  schema.Field("retryCountMarks", &EndGameAreaButton::retryCountMarks);
  schema.Field("landmarkUnlockColor", &EndGameAreaButton::landmarkUnlockColor);
  schema.Field("button", &EndGameAreaButton::button);
  schema.Field("idText", &EndGameAreaButton::idText);
  schema.Field("levelText", &EndGameAreaButton::levelText);
  schema.Field("ingredientPanel", &EndGameAreaButton::ingredientPanel);
  schema.Field("gameModePanel", &EndGameAreaButton::gameModePanel);
}

void EndGameAreaButton::Init() {
  AreaData = FindRow<grimvale::AreaData>(id);
  // Leaves before the button is connected, so a click cannot reach EnterArea without a row.
  if (!AreaData) return LogError("The landmark {} names no area.", id);
  SaveData = EndGameSaveData::Find(id);
  button->onClick.SubscribeOnce(this, &EndGameAreaButton::EnterArea);
  idText->SetText(std::to_string(id));
  levelText->SetText(fmt::format("mLv: {}", AreaData->AreaLevel));

  const bool open = IsAreaAvailable() && !AreaFailed();
  landmarkIcon->SetSprite(AreaData->GetIcon());
  landmarkIcon->SetSaturation(open ? 1 : 0);
  landmarkIcon->SetColor(landmarkUnlockColor);
  gameModePanel->SetActive(open);
  levelText->Object().SetActive(open);
  if (ingredientPanel) ingredientPanel->SetActive(false);
  ShowRecord();
}

void EndGameAreaButton::ShowRecord() {
  const bool cleared = SaveData && SaveData->Cleared;
  // A cleared area counts as zero here, which hides the counter and its marks whatever its
  // FailCount says.
  int failures = SaveData && !cleared ? SaveData->FailCount : 0;
  clearedFlag->SetActive(cleared);
  retryCounterBase->SetActive(failures > 0);
  // With two failures and three marks the test sees 2, 1 and 0, so the first two marks show.
  for (GameObject* mark : retryCountMarks) mark->SetActive(failures-- > 0);
}

bool EndGameAreaButton::NoPrerequisites() const { return Trim(AreaData->Prerequisites).empty(); }

bool EndGameAreaButton::IsAreaAvailable() const {
  // The test for blank text must come first: any_of over an empty list is false, which would lock
  // the starting areas. Text that holds no readable number is not blank, so such an area stays
  // locked.
  return NoPrerequisites() || std::ranges::any_of(EndGameProgress::PrerequisitesOf(*AreaData), [](int before) {
           const auto record = EndGameSaveData::Find(before);
           return record && record->Cleared;
         });
}

bool EndGameAreaButton::AreaFailed() const { return SaveData && SaveData->FailCount > kFailuresAllowed; }

bool EndGameAreaButton::IsAreaCleared() const { return SaveData && SaveData->Cleared && !AreaFailed(); }

void EndGameAreaButton::EnterArea() {
  // A closed landmark can still be clicked, and answers with a hint.
  if (!IsAreaAvailable()) return HintViewManager::PlayMessage("AreaLocked");
  if (AreaFailed()) return HintViewManager::PlayMessage("CannotEnterLevel");
  SaveData = EndGameSaveData::CreateNewSave(id);
  LevelManager::instance->BuildArea(*AreaData, true);
  UIController::PressBack();
}

}  // namespace grimvale
