/*
 * Rewrites the loaded records to fit the present rules, one kind after another, through
 * SaveHandler. No step looks at the save's version: each goes by what the records hold, so it can
 * run at every start.
 */
#include "game/shell/SaveMigrations.h"

#include <map>
#include <numeric>

#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/LegacySaves.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/progression/upgrades/UpgradeView.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

void ClampTetrisAffixesToRule() {
  for (const auto& piece : SaveHandler::Instance()->GetAll<TetrisEquipmentSaveData>()) {
    std::vector<AffixSave>& affixes = piece->SavedAffixes;
    // Only explicit affixes count and only they are removed. Five of them with a maximum of three
    // give an excess of 2.
    auto excess = std::ranges::count_if(affixes, &AffixSave::IsExplicit) - piece->GetMaxAffixCount();
    if (excess <= 0) continue;
    // The first pass spares locked affixes, and the second takes them too if there is still
    // excess. With an excess of 2 and one unlocked explicit affix, that one goes first and then
    // the last locked one.
    for (const bool spareLocked : {true, false}) {
      // Going backwards drops the latest affixes first and keeps an erase from shifting those not
      // yet visited.
      for (auto i = std::ssize(affixes) - 1; i >= 0 && excess > 0; i--) {
        if (!affixes[i].IsExplicit() || (spareLocked && affixes[i].isLocked)) continue;
        affixes.erase(affixes.begin() + i);
        excess--;
      }
    }
    piece->Store();
  }
}

// The shards replace the gold instead of adding to it: 500 gold and 30 shards become 30 gold and
// no shards. Having no shards marks a save as already converted.
void ReplaceGoldByShards() {
  const auto shards = CurrencySaveData::GetCurrencySave(CurrencyType::Shard);
  if (shards->amount <= 0) return;
  const auto gold = CurrencySaveData::GetCurrencySave(CurrencyType::Gold);
  gold->SetToZero();
  gold->ChangeAmount(shards->amount);
  shards->SetToZero();
}

void MergeDuplicatePetsById() {
  std::map<int, std::shared_ptr<UniqueEquipmentSaveData>> firsts;
  for (const auto& item : SaveHandler::Instance()->GetAll<UniqueEquipmentSaveData>()) {
    if (!item->GetData() || item->GetData()->GetEquipmentGroup() != EquipmentGroup::Pets) continue;
    // An id met before yields the earlier record, and a new one yields the item itself, which is
    // then skipped.
    const auto& first = firsts.emplace(item->id, item).first->second;
    if (first == item) continue;
    // An amount below 1 still counts as one pet, so 0 and 3 merge into 4.
    first->amount = std::max<int64_t>(first->amount, 1) + std::max<int64_t>(item->amount, 1);
    first->Store();
    SaveHandler::Instance()->Remove(item);
  }
}

void RefundUpgradedLevel() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  if (!player) return;
  if (const int spent = UpgradeView::GetTotalGoldSpentUpToLevel(player->UpgradeLevel))
    CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(spent);
  for (const auto& hero : SaveHandler::Instance()->GetAll<HeroSaveData>()) {
    // A hero with 12 points allocated out of 10 is respecced; one with 10 out of 10 keeps his
    // choices.
    if (hero->GetTotalAllocatedStatPoints() <= hero->GetTotalStatPointAtCurrentLevel()) continue;
    LogInfo("{} HAS OVERSPENT POINTS. RESPECING.", hero->KEY);
    hero->RespecStats();
    hero->Store();
  }
  // Back to 0, so that the next start does not refund the same levels again.
  player->UpgradeLevel = 0;
  player->Store();
}

}  // namespace

void GameSaveChangesDueToGameDesignChanged() {
  ClampTetrisAffixesToRule();
  // Must come before RefundUpgradedLevel: it sets the gold to zero when there are shards, which
  // would wipe out a refund already paid.
  ReplaceGoldByShards();
  SaveHandler::Instance()->RemoveAll<UpgradeSaveData>();
  SaveHandler::Instance()->RemoveAll<MissionSaveData>();
  MergeDuplicatePetsById();
  RefundUpgradedLevel();
}

}  // namespace grimvale
