#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

struct UniqueEquipmentData;

/// Runs the monthly pass.
class BattlePassManager : public Component {
 public:
  /// The pet of the clock's month.
  static const UniqueEquipmentData* GetMonthlyPetData();
};

}  // namespace grimvale
