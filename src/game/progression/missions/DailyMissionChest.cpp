/*
 * Drives one daily chest through locked, ready and claimed, with the save record as its state: no
 * record means locked, and a record without Claimed means ready. RefreshView creates the record
 * once the day's experience suffices, and runs at the start, after a reroll, after collected
 * experience and after a claim. ClaimChest makes all its checks before it marks the record and
 * hands out the reward.
 */
#include "game/progression/missions/DailyMissionChest.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/DailyMissionChestSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/missions/DailyMissionCard.h"
#include "game/progression/missions/DailyMissionManager.h"
#include "game/progression/rewards/GetItemHandler.h"

namespace grimvale {

REGISTER_CLASS(DailyMissionChest);

void DailyMissionChest::Describe(Schema<DailyMissionChest>& schema) {
  schema.Field("ID", &DailyMissionChest::ID);
  schema.Field("GetItemKey", &DailyMissionChest::GetItemKey);
  schema.Field("dailyExperienceNeed", &DailyMissionChest::dailyExperienceNeed);
  schema.Field("chestIcon", &DailyMissionChest::chestIcon);
  schema.Field("lockColor", &DailyMissionChest::lockColor);
  schema.Field("button", &DailyMissionChest::button);
  schema.Field("experienceNeedText", &DailyMissionChest::experienceNeedText);
  schema.Field("checkIcon", &DailyMissionChest::checkIcon);
  schema.Field("collectNotification", &DailyMissionChest::collectNotification);
}

void DailyMissionChest::Enabled() {
  Listen(DailyMissionManager::OnDailyMissionsRerolled, &DailyMissionChest::RefreshView);
  Listen(DailyMissionCard::OnCollectExperience, &DailyMissionChest::RefreshView);
}

void DailyMissionChest::Start() {
  button->onClick.Subscribe(this, &DailyMissionChest::ClaimChest);
  RefreshView();
}

// Reaching the need exactly is enough: 50 experience opens a chest that needs 50.
bool DailyMissionChest::NeedIsMet() const { return PlayerSaveData::GetPlayerSaveData()->DailyExperience >= dailyExperienceNeed; }

std::shared_ptr<DailyMissionChestSaveData> DailyMissionChest::CreateChestSave() const {
  return DailyMissionChestSaveData::FindOrStore(ID);
}

void DailyMissionChest::RefreshView() {
  // Redrawing can write a save: the record is made as soon as the need is met. With a need of 50,
  // 40 experience and no record give the lock colour, 50 gives a white icon with the notification,
  // and a claim swaps the notification for the check icon.
  const auto save = NeedIsMet() ? CreateChestSave() : DailyMissionChestSaveData::Find(ID);
  const bool claimed = save && save->Claimed;
  experienceNeedText->SetText(std::to_string(dailyExperienceNeed));
  experienceNeedText->Object().SetActive(!claimed);
  chestIcon->SetColor(save ? Color{1, 1, 1, 1} : lockColor);
  checkIcon->SetActive(claimed);
  collectNotification->SetActive(save && !claimed);
}

void DailyMissionChest::ClaimChest() {
  const auto save = DailyMissionChestSaveData::Find(ID);
  // Asked first, so a claimed chest gives this answer even when the inventory is full.
  if (save && save->Claimed) return HintViewManager::PlayMessage("CHEST_ALREADY_CLAIMED");
  if (InventoryControllerBase::UniqueInventoryIsFull()) return;
  if (!NeedIsMet()) return HintViewManager::PlayMessage("NOT_ENOUGH_EXPERIENCE");
  const auto* reward = FindRow<GetItemsData>(GetItemKey);
  // A missing row ends the claim before the record is marked, so the chest stays unclaimed.
  if (!reward) return LogError("The daily chest {} has no reward \"{}\"", ID, GetItemKey);
  if (GetItemHandler::LacksRoomFor(*reward)) return;

  // Marked before the reward is given, so a further tap meets the claimed check above and cannot
  // pay out twice. The record is found or created here, as the lookup above may have returned
  // null.
  CreateChestSave()->SetToClaimed();
  RefreshView();
  GetItemHandler::GetItemsFromDataSource(*reward);
}

}  // namespace grimvale
