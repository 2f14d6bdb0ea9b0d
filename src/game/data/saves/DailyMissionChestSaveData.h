#pragma once

#include <string>

#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

/// Whether one of the day's chests has been opened.
class DailyMissionChestSaveData : public NumberedRecord<DailyMissionChestSaveData> {
 public:
  static void Describe(engine::Schema<DailyMissionChestSaveData>& schema);
  std::string GetCategoryName() const override { return "DailyMissionChestSaves/"; }

  void SetToClaimed();

  int ID = 0;
  bool Claimed = false;
};

}  // namespace grimvale
