#pragma once

#include <memory>
#include <string>

#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

/// How the player has fared in one end-game area.
class EndGameSaveData : public NumberedRecord<EndGameSaveData> {
 public:
  static void Describe(engine::Schema<EndGameSaveData>& schema);
  std::string GetCategoryName() const override { return "EndGameSaves/"; }

  static std::shared_ptr<EndGameSaveData> CreateNewSave(int areaID) { return FindOrStore(areaID); }
  void SetToClear();
  /// A failure count read from the store is never below 0.
  void Settle() override;

  int FailCount = 0;
  bool Cleared = false;
};

}  // namespace grimvale
