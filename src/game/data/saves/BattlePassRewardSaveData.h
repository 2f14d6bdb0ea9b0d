/*
 * Keeps one claim record per battle-pass tier, with separate flags so that claiming one reward
 * leaves the other open.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

/// Which rewards of one battle-pass tier have been claimed.
class BattlePassRewardSaveData : public NumberedRecord<BattlePassRewardSaveData> {
 public:
  static void Describe(engine::Schema<BattlePassRewardSaveData>& schema);
  std::string GetCategoryName() const override { return "BattlePassRewardSaves/"; }

  // A tier that already has a record gets it back with its claims.
  static std::shared_ptr<BattlePassRewardSaveData> CreateNewSave(int tier) { return FindOrStore(tier); }

  bool FreeRewardClaimed = false;
  bool PremiumRewardClaimed = false;
};

}  // namespace grimvale
