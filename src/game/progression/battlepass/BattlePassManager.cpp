#include "game/progression/battlepass/BattlePassManager.h"

#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/services/clock/GameTimerManager.h"

namespace grimvale {
namespace {

/// The twelve pets have consecutive ids, from November's.
constexpr int NOVEMBER_PET_ID = 600;

}  // namespace

const UniqueEquipmentData* BattlePassManager::GetMonthlyPetData() {
  const int month = GameTimerManager::GetCurrentMonth();
  return FindRow<UniqueEquipmentData>(NOVEMBER_PET_ID + (month == 0 ? 0 : (month + 1) % 12));
}

}  // namespace grimvale
