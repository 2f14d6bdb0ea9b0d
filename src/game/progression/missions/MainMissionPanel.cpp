/*
 * Follows one saved quest at a time: it subscribes the quest to its triggers, redraws when its
 * progress changes, and on a claim pays the reward and moves to the next. The redraw comes only
 * from Start and the progress event, so code that changes the quest does not draw by itself. When
 * the save has no mission row left, the panel is hidden and claiming pays nothing.
 */
#include "game/progression/missions/MainMissionPanel.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/MissionData.h"
#include "game/interface/text/StringExtension.h"
#include "game/interface/widgets/CoinBurstController.h"
#include "game/progression/rewards/GetItemHandler.h"

namespace grimvale {
namespace {

// The order must match rewardIcons, because SetRewardIcon pairs the two by index. ClaimReward also
// plays the coin burst for just these types.
constexpr ItemType kIconTypes[] = {ItemType::Shards, ItemType::Gold, ItemType::Gems};

}  // namespace

REGISTER_CLASS(MainMissionPanel);

void MainMissionPanel::Describe(Schema<MainMissionPanel>& schema) {
  schema.Field("claimButton", &MainMissionPanel::claimButton);
  schema.Field("missionText", &MainMissionPanel::missionText);
  schema.Field("amountText", &MainMissionPanel::amountText);
  schema.Field("questNumberText", &MainMissionPanel::questNumberText);
  schema.Field("rewardIcons", &MainMissionPanel::rewardIcons);
  schema.Field("rewardItemBase", &MainMissionPanel::rewardItemBase);
  schema.Field("panel", &MainMissionPanel::panel);
}

void MainMissionPanel::Enabled() { Listen(MainMissionSaveData::OnMainMissionProgressChanged, &MainMissionPanel::RefreshView); }

void MainMissionPanel::Start() {
  claimButton->onClick.Subscribe(this, &MainMissionPanel::ClaimReward);
  SetMainmission();
  RefreshView();
}

void MainMissionPanel::SetMainmission() { MainMissionSaveData::GetSave()->SubscribeToTriggers(); }

void MainMissionPanel::RefreshView() {
  const auto save = MainMissionSaveData::GetSave();
  const MissionData* data = save->GetMissionData();
  panel->SetActive(data != nullptr);
  if (!data) return;

  amountText->SetText(fmt::format("x{}", data->GetAmount));
  // IDs count from zero, so ID 0 is shown as Q1.
  questNumberText->SetText(fmt::format("Q{}", data->ID + 1));
  SetRewardIcon(*data);
  missionText->SetText(save->ObjectiveReached ? MissionData::GetMissionCompletedString()
                                              : StringExtension::SpriteTag("QuestIcon") + data->GetMissionObjectiveDesc(*save));
  claimButton->Object().SetActive(save->ObjectiveReached);
}

void MainMissionPanel::SetRewardIcon(const MissionData& data) {
  const ItemType type = data.GetRewardType();
  rewardItemBase->SetActive(type != ItemType::None);
  // Each icon is set on or off, so the previous quest's icon goes dark. For Gold only index 1
  // lights up. The size test keeps extra icons off instead of reading past the array.
  for (size_t i = 0; i < rewardIcons.size(); i++) rewardIcons[i]->SetActive(i < std::size(kIconTypes) && kIconTypes[i] == type);
}

void MainMissionPanel::ClaimReward() {
  // The row is read before NextQuest moves the save on. The objective is not tested here:
  // RefreshView keeps the button hidden until it is reached. A missing reward row skips the
  // payment, yet the quest still advances.
  const MissionData* data = MainMissionSaveData::GetSave()->GetMissionData();
  if (const auto* reward = data ? FindRow<GetItemsData>(data->GetItemsData) : nullptr) {
    if (std::ranges::count(kIconTypes, data->GetRewardType()) > 0)
      CoinBurstController::Instance->PlayCoinBurst(data->GetRewardType(), Position(), 30, 300);
    GetItemHandler::GetItemsFromDataSource(*reward);
  }
  NextQuest();
}

void MainMissionPanel::DEBUGCOMPLETEMISSION() {
  if (MainMissionSaveData::GetSave()->GetMissionData()) NextQuest();
}

void MainMissionPanel::NextQuest() {
  // This must come first, because SubscribeToTriggers picks its event from the mission that the
  // save holds at that moment.
  MainMissionSaveData::GetSave()->MissionComplete();
  SetMainmission();
}

}  // namespace grimvale
