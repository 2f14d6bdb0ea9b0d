/*
 * Walks the heroes in the order GetAll returns them and takes off what clashes with something
 * accepted earlier. Two sets of keys, one for grid pieces and one for uniques, last through the
 * whole walk and catch an item worn twice, while cells and slots start afresh for each hero. The
 * hero's key list and the item's own record both hold part of the state, so a removal may have to
 * change both.
 */
#include "game/data/saves/WornPieces.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

namespace {

void TakeOff(HeroSaveData& hero, std::vector<std::string>& keys, const std::string& key, std::string_view why) {
  std::erase(keys, key);
  LogWarning("The stored record \"{}\" wears {}, which {}; it is read as lying in the bag", hero.GetSavePath(), key, why);
}

void SettleGrid(HeroSaveData& hero, std::set<std::string>& worn) {
  std::map<std::pair<int, int>, std::string> cells;
  // The loop runs over a copy, because TakeOff erases from the hero's own list, which would
  // otherwise break the iteration and the reference to the key.
  for (const std::string& key : std::vector(hero.EquippedEquipmentKeys)) {
    const auto piece = SaveHandler::Instance()->GetWithKey<TetrisEquipmentSaveData>(key);
    if (!piece) continue;
    // A piece that an earlier hero wears stays on his grid; any other goes to the bag.
    const auto off = [&](std::string_view why) {
      TakeOff(hero, hero.EquippedEquipmentKeys, key, why);
      if (worn.contains(key)) return;
      piece->cooridnateData.reset();
      piece->equipmentPosition = EquipmentPosition::Bag;
    };
    if (!worn.insert(key).second) {
      off("an earlier hero wears");
      continue;
    }
    const TetrisEquipmentData* row = piece->GetData();
    std::vector<std::pair<int, int>> covered;
    if (piece->cooridnateData) {
      // Offsets count from the anchor: an anchor at (2, 1) with offsets (0, 0) and (1, 0) covers
      // (2, 1) and (3, 1). A piece without a row covers nothing.
      for (const CooridnateData& offset : row ? row->GetCoordinateDatas() : std::vector<CooridnateData>{})
        covered.emplace_back(piece->cooridnateData->x + offset.x, piece->cooridnateData->y + offset.y);
    }
    const bool overlaps = std::ranges::any_of(covered, [&](const auto& cell) { return cells.contains(cell); });
    if (!piece->cooridnateData || overlaps) {
      // The key must leave the set before off runs, because off keeps the cell and position of a
      // piece that is still in it.
      worn.erase(key);
      off(overlaps ? "lies over another piece" : "has no cell on the grid");
      continue;
    }
    for (const auto& cell : covered) cells.emplace(cell, key);
  }
}

void SettleUniques(HeroSaveData& hero, std::set<std::string>& worn) {
  std::set<EquipmentPosition> slots;
  for (const std::string& key : std::vector(hero.EquippedUniqueKeys)) {
    const auto item = SaveHandler::Instance()->GetWithKey<UniqueEquipmentSaveData>(key);
    if (!item) continue;
    if (!worn.insert(key).second) {
      // The record's position belongs to the earlier hero, so it stays and just the key goes.
      TakeOff(hero, hero.EquippedUniqueKeys, key, "an earlier hero wears");
    } else if (!slots.insert(item->equipmentPosition).second) {
      worn.erase(key);
      TakeOff(hero, hero.EquippedUniqueKeys, key, "shares its slot with an item worn before it");
      item->equipmentPosition = EquipmentPosition::Bag;
    }
  }
}

}  // namespace

void SettleWornPieces() {
  std::set<std::string> pieces, uniques;
  for (const auto& hero : SaveHandler::Instance()->GetAll<HeroSaveData>()) {
    SettleGrid(*hero, pieces);
    SettleUniques(*hero, uniques);
  }
}

}  // namespace grimvale
