/*
 * Shows one reward of one tier and hands it out. Bind must come first, because it stores the row
 * and column that the other methods work from; the row is not owned and has to outlive this
 * object. Bind then makes the card and has RefreshView set the marks from the save. A tap runs
 * ClaimReward, which makes all its checks before it changes anything.
 */
#include "game/progression/battlepass/BattlepassItemContainer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/pool/AssetManager.h"
#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/BattlePassRewardsData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/interface/currency/ItemCardReference.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/widgets/CoinBurstController.h"
#include "game/progression/battlepass/BattlePassManager.h"
#include "game/progression/rewards/GetItemHandler.h"

namespace grimvale {
namespace {

using enum BattlePassRewardTierType;

// Gives the entry only if the reward holds exactly one, as one amount or one burst can't stand for
// several. A missing reward and an empty list give nothing either.
std::optional<GetItem> OnlyEntryOf(const GetItemsData* reward) {
  const auto entries = reward ? GetItemsData::FetchGetItemList(reward->GetItems) : std::vector<GetItem>();
  return entries.size() == 1 ? std::optional(entries.front()) : std::nullopt;
}

// The size depends on the type alone, not on the amount won. Zero means no burst.
int BurstSizeOf(ItemType type) {
  if (type == ItemType::Gems || type == ItemType::Gold || type == ItemType::Shards) return 30;
  return type == ItemType::Enchant_TierUpEquipment ? 8 : 0;
}

}  // namespace

REGISTER_CLASS(BattlepassItemContainer);

void BattlepassItemContainer::Describe(Schema<BattlepassItemContainer>& schema) {
  schema.Field("claimButton", &BattlepassItemContainer::claimButton);
  schema.Field("claimNoti", &BattlepassItemContainer::claimNoti);
  schema.Field("claimedPanel", &BattlepassItemContainer::claimedPanel);
  schema.Field("itemContainer", &BattlepassItemContainer::itemContainer);
}

void BattlepassItemContainer::Start() { claimButton->onClick.Subscribe(this, &BattlepassItemContainer::ClaimReward); }

std::string BattlepassItemContainer::OfColumn(const std::string& free, const std::string& premium) const {
  // The third column gets an empty string, which Bind takes to mean that there is no card.
  return RewardTierType == Freepass ? free : RewardTierType == PremiumPass ? premium : "";
}

// Gives a reference into the record, so that the same call serves to test the flag and to set it.
// Every column but the free one gets the premium flag.
bool& BattlepassItemContainer::ClaimedFlag(BattlePassRewardSaveData& save) const {
  return RewardTierType == Freepass ? save.FreeRewardClaimed : save.PremiumRewardClaimed;
}

const GetItemsData* BattlepassItemContainer::Reward() const {
  return FindRow<GetItemsData>(OfColumn(RewardsData->FreeReward, RewardsData->PremiumReward));
}

bool BattlepassItemContainer::TierIsReached() const {
  // Both numbers count from 0: at tier 3, rows 0 to 3 are reached.
  return PlayerSaveData::GetPlayerSaveData()->BattlePassTier() >= RewardsData->ID;
}

void BattlepassItemContainer::Bind(const BattlePassRewardsData& rewardsData, BattlePassRewardTierType rewardTierType) {
  RewardsData = &rewardsData;
  RewardTierType = rewardTierType;
  const std::string path = OfColumn(rewardsData.FreeItemPrefabPath, rewardsData.PremiumItemPrefabPath);
  // This return and the next leave the cell without a card and its marks as the template has them,
  // since RefreshView is not reached.
  if (path.empty()) return LogWarning("Column {} of tier {} names no card", static_cast<int>(rewardTierType), rewardsData.ID);
  const GameObject* cardTemplate = AssetManager::LoadAsset(path);
  if (!cardTemplate) return LogError("Failed to load prefab at path: {}", path);

  const Ref<ItemCardReference> card = GetScene().Instantiate(*cardTemplate, &*itemContainer).GetComponent<ItemCardReference>();
  // A reward of several entries keeps the text of the card's template.
  if (const auto entry = OnlyEntryOf(Reward())) card->SetAmountText(entry->value);
  if (rewardTierType == PremiumPass && rewardsData.GetPremiumRewardItemType() == ItemType::MonthlyPet) {
    // This picture changes with the month, so it can't come from the card's template.
    if (const UniqueEquipmentData* pet = BattlePassManager::GetMonthlyPetData()) card->SetSprite(pet->GetIcon());
  }
  RefreshView();
}

void BattlepassItemContainer::RefreshView() {
  // This only looks and never makes a record; without one, both marks are off.
  const auto save = BattlePassRewardSaveData::Find(RewardsData->ID);
  claimedPanel->SetActive(save && ClaimedFlag(*save));
  claimNoti->SetActive(save && !ClaimedFlag(*save) && TierIsReached());
}

void BattlepassItemContainer::ClaimReward() {
  if (!TierIsReached()) return HintViewManager::PlayMessage("TierNotReached");
  // The test below relies on getting back the tier's existing record where there is one.
  const auto save = BattlePassRewardSaveData::CreateNewSave(RewardsData->ID);
  if (ClaimedFlag(*save)) return HintViewManager::PlayMessage("RewardClaimed");
  const GetItemsData* reward = Reward();
  if (!reward) return LogError("GET ITEMS DATA OF {}", OfColumn(RewardsData->FreeReward, RewardsData->PremiumReward));
  // This is the last refusal, and it still comes before the flag is set, so the reward can be
  // claimed later.
  if (GetItemHandler::LacksRoomFor(*reward)) return;

  ClaimedFlag(*save) = true;
  // A reward of gold alone sends 30 pieces, but gold together with gems sends none.
  if (const auto entry = OnlyEntryOf(reward); entry && BurstSizeOf(entry->itemType) > 0)
    CoinBurstController::Instance->PlayCoinBurst(entry->itemType, Position(), BurstSizeOf(entry->itemType), 300);
  GetItemHandler::GetItemsFromDataSource(*reward);
  SaveHandler::Instance()->Set(save);
  // It must follow Set, because it reads the record back through Find.
  RefreshView();
}

}  // namespace grimvale
