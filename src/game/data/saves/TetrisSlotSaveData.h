#pragma once

#include <string>

#include "game/data/EngineTypes.h"
#include "game/services/saves/SaveRecord.h"

namespace grimvale {

/// A cell of the equipment grid that the player has unlocked. The grid gives it its key.
class TetrisSlotSaveData : public SaveRecord {
 public:
  static void Describe(engine::Schema<TetrisSlotSaveData>& schema);
  std::string GetCategoryName() const override { return "TetrisSlots/"; }

  int x = 0, y = 0;
};

}  // namespace grimvale
