/*
 * Draws one daily mission from its save record and table row, and lets the player collect its
 * experience. The look moves from open to reached to complete, following two flags in the record.
 * A tap on a reached mission marks the record first, then changes the look, raises
 * OnCollectExperience and plays the effects.
 */
#include "game/progression/missions/DailyMissionCard.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/tables/MissionData.h"
#include "game/interface/text/StringExtension.h"
#include "game/interface/widgets/CoinBurstController.h"

namespace grimvale {

REGISTER_CLASS(DailyMissionCard);

void DailyMissionCard::Describe(Schema<DailyMissionCard>& schema) {
  schema.Field("icon", &DailyMissionCard::icon);
  schema.Field("objectiveText", &DailyMissionCard::objectiveText);
  schema.Field("progressionText", &DailyMissionCard::progressionText);
  schema.Field("rewardValueText", &DailyMissionCard::rewardValueText);
  schema.Field("button", &DailyMissionCard::button);
  schema.Field("missionComplete", &DailyMissionCard::missionComplete);
  schema.Field("checkIcon", &DailyMissionCard::checkIcon);
}

void DailyMissionCard::Start() { button->onClick.Subscribe(this, &DailyMissionCard::ButtonClick); }

void DailyMissionCard::Bind(std::shared_ptr<DailyMissionSaveData> saveData, const MissionData& data) {
  DailyMissionSave = std::move(saveData);
  // Only the address is kept, so the row must outlive the card; the amount is read from it again
  // at collection.
  cachedMissionData = &data;
  icon->SetSprite(data.GetIcon());
  icon->SetSaturation(0.4f);
  objectiveText->SetText(data.GetMissionObjectiveText());
  progressionText->SetText(data.GetMissionProgressText(*DailyMissionSave));
  rewardValueText->SetText(StringExtension::SpriteTag("Exp") + std::to_string(data.Experience));
  checkIcon->SetActive(false);
  if (DailyMissionSave->ObjectiveReached) SetViewToReached();
  // Has to come after the reached view: a completed mission has usually reached its objective too,
  // and this step hides the check icon which that one shows.
  if (DailyMissionSave->Completed) SetViewToComplete();
}

// The check icon takes the place of the objective and progress texts, while the reward stays
// visible.
void DailyMissionCard::SetViewToReached() {
  objectiveText->Object().SetActive(false);
  progressionText->Object().SetActive(false);
  checkIcon->SetActive(true);
}

void DailyMissionCard::SetViewToComplete() {
  // With the button off, a collected mission cannot be tapped for its experience again.
  button->SetInteractable(false);
  // Dereferencing each Ref and taking the address gives plain pointers, which the loop can go
  // through as one list.
  for (Text* text : {&*objectiveText, &*progressionText, &*rewardValueText}) text->Object().SetActive(false);
  checkIcon->SetActive(false);
  icon->SetSaturation(0);
}

void DailyMissionCard::ButtonClick() {
  if (!DailyMissionSave->ObjectiveReached) return;
  // The record is marked before the event goes out, so listeners that read it find the mission
  // complete.
  DailyMissionSave->MissionComplete();
  PlayCollectExperience();
}

void DailyMissionCard::PlayCollectExperience() {
  SetViewToComplete();
  OnCollectExperience.Raise(cachedMissionData->Experience);
  missionComplete->Play();
  CoinBurstController::Instance->PlayCoinBurst(ItemType::Experience, Position(), 30, 300);
}

}  // namespace grimvale
