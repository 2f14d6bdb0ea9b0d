/*
 * Offers one magnet boost in two ways, chosen anew at each tap by the free count in the daily
 * timer record. While some are left, the tap goes to the base class's video, and GetBoost spends
 * one. At zero, BuyBoost has MagnetManager take the gems, waits for it, and then destroys this
 * object.
 */
#include "game/progression/magnet/GetMagnetBoost.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/progression/magnet/MagnetManager.h"
#include "game/services/clock/GameTimerData.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {
namespace {

constexpr int kGemCost = 10;

// A daily record that does not exist yet counts as zero, so until then the gem price is shown.
int FreeBoostsLeft() {
  const auto daily = GameTimerSaveData::Find(MagnetManager::DAILY_MAGNET_BOOST);
  return daily ? daily->CountRemain : 0;
}

}  // namespace

REGISTER_CLASS(GetMagnetBoost);

void GetMagnetBoost::Describe(Schema<GetMagnetBoost>& schema) {
  schema.Extends<RewardVideoHandler_BioMassReward>();
  schema.Field("countRemainText", &GetMagnetBoost::countRemainText);
  schema.Field("gemCostText", &GetMagnetBoost::gemCostText);
  schema.Field("rewardVideoIcon", &GetMagnetBoost::rewardVideoIcon);
  schema.Operation("InvokeGetBoost", &GetMagnetBoost::InvokeGetBoost);
}

void GetMagnetBoost::Enabled() {
  RewardVideoHandler_BioMassReward::Enabled();
  RefreshView();
}

void GetMagnetBoost::RefreshView() {
  // With 2 left of 3 the card shows "2/3" and the video icon; with 0 it shows the gem price alone.
  const int left = FreeBoostsLeft();
  countRemainText->SetText(fmt::format("{}/{}", left, MagnetManager::DailyMagnetGameTimerData().MaxCount));
  countRemainText->Object().SetActive(left > 0);
  rewardVideoIcon->SetActive(left > 0);
  gemCostText->SetText(PurchaseButton::GetCostString(CurrencyType::Gem, kGemCost));
  gemCostText->Object().SetActive(left <= 0);
}

void GetMagnetBoost::PlayRewardedVideo() {
  if (buying) return;
  if (FreeBoostsLeft() > 0) return RewardVideoHandler_BioMassReward::PlayRewardedVideo();
  // This only decides whether to start: the gems are taken later, inside ActivateMagnet.
  if (CurrencySaveData::CanAfford(CurrencyType::Gem, kGemCost, true)) BuyBoost();
}

Task<> GetMagnetBoost::BuyBoost() {
  buying = true;
  try {
    co_await MagnetManager::ActivateMagnet(kGemCost);
    Object().Destroy();
  } catch (const std::exception& error) {
    LogWarning("The magnet boost could not be bought: {}", error.what());
    // Cleared on failure only, so that the player can try again; after a success the object is
    // gone.
    buying = false;
  }
}

void GetMagnetBoost::GetBoost() {
  // Also guards the next line: a count above zero means that the record exists, so Find is not
  // null there.
  if (FreeBoostsLeft() <= 0) return;
  GameTimerSaveData::Find(MagnetManager::DAILY_MAGNET_BOOST)->ChangeCountAmount(-1);
  MagnetManager::ActivateMagnet();
}

}  // namespace grimvale
