#pragma once

#include "game/services/Engine.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// How often the design event that its key names has been sent for this account.
class GARecordSaveData : public SaveRecord {
 public:
  static void Describe(Schema<GARecordSaveData>& schema);
  std::string GetCategoryName() const override { return "GARecords/"; }

  int triggerTimes = 0;
};

}  // namespace grimvale
