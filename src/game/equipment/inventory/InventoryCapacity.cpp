/*
 * Derives the size of both bags from the player's InventorySpaceLevel and compares it with the
 * saved records that lie in the bag. Fullness is counted anew from the saves on each call.
 */
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

int SpaceLevel() {
  const auto player = PlayerSaveData::GetPlayerSaveData();
  // Without a player save the level is 0, which leaves the base sizes.
  return player ? player->InventorySpaceLevel : 0;
}

template <class Record>
bool BagIsFull(int capacity, bool playHint) {
  // Compares with >=, so a bag holding more than its size also counts as full.
  const bool full = std::ranges::count(SaveHandler::Instance()->GetAll<Record>(), EquipmentPosition::Bag,
                                       &Record::equipmentPosition) >= capacity;
  if (full && playHint) HintViewManager::PlayMessage("YOUR_INVENTORY_IS_FULL");
  return full;
}

}  // namespace

int InventoryControllerBase::GetTetrisInventorySize() {
  // At level 2 this gives 15 + 5 * 2 = 25 slots.
  return BASE_TETRIS_INVENTORY_SLOTS + TETRIS_SLOTS_PER_LEVEL * SpaceLevel();
}
int InventoryControllerBase::GetUniqueInventorySize() {
  return BASE_UNIQUE_INVENTORY_SLOTS + UNIQUE_SLOTS_PER_LEVEL * SpaceLevel();
}

bool InventoryControllerBase::TetrisInventoryIsFull(bool playHint) {
  return BagIsFull<TetrisEquipmentSaveData>(GetTetrisInventorySize(), playHint);
}

bool InventoryControllerBase::UniqueInventoryIsFull(bool playHint) {
  return BagIsFull<UniqueEquipmentSaveData>(GetUniqueInventorySize(), playHint);
}

}  // namespace grimvale
