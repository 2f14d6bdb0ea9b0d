/*
 * Checks the loaded save for contradictions and describes each as a line of text, changing
 * nothing. AuditSave hands one list to three passes in turn, over who wears what, over the cells
 * that worn pieces cover, and over amounts. The first two find clashes by emplacing into a map: a
 * refused insert means that the place is taken, and the entry already there names the other party.
 */
#include "common/SaveAudit.h"

#include <map>

#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

/// The heroes' own lists are read as stored: the game's getters mend a stale key quietly.
void AuditWearers(const SaveHandler& store, std::vector<std::string>& faults) {
  // One map serves both pieces and uniques and outlives the hero loop, so a key is caught when two
  // heroes hold it and also when one hero lists it twice.
  std::map<std::string, int> wearers;
  for (const auto& hero : store.GetAll<HeroSaveData>()) {
    for (const std::string& key : hero->EquippedEquipmentKeys) {
      if (const auto [found, added] = wearers.emplace(key, hero->ID); !added)
        faults.push_back(fmt::format("piece {} is worn by hero {} and by hero {}", key, found->second, hero->ID));
    }
    // Made anew for each hero, as two heroes may each fill the same position.
    std::map<EquipmentPosition, std::string> slots;
    for (const std::string& key : hero->EquippedUniqueKeys) {
      if (const auto [found, added] = wearers.emplace(key, hero->ID); !added)
        faults.push_back(fmt::format("unique {} is worn by hero {} and by hero {}", key, found->second, hero->ID));
      const auto item = store.GetWithKey<UniqueEquipmentSaveData>(key);
      // A key without a stored item has no position to compare, but it has already been counted as
      // worn.
      if (!item) continue;
      if (const auto [found, added] = slots.emplace(item->equipmentPosition, key); !added)
        faults.push_back(fmt::format("hero {} wears {} and {} in one slot", hero->ID, found->second, key));
    }
  }
}

void AuditGrids(const SaveHandler& store, std::vector<std::string>& faults) {
  for (const auto& hero : store.GetAll<HeroSaveData>()) {
    // Each hero has a grid of their own, so the same cell on two grids is no clash.
    std::map<std::pair<int, int>, std::string> cells;
    for (const std::string& key : hero->EquippedEquipmentKeys) {
      const auto piece = store.GetWithKey<TetrisEquipmentSaveData>(key);
      const TetrisEquipmentData* row = piece ? piece->GetData() : nullptr;
      if (!row) continue;
      if (!piece->cooridnateData) {
        faults.push_back(fmt::format("hero {} wears piece {} on no cell", hero->ID, key));
        continue;
      }
      for (const CooridnateData& offset : row->GetCoordinateDatas()) {
        // The shape's offsets count from the piece's stored cell: at 2,3 an offset of 1,0 covers
        // 3,3.
        const std::pair cell{piece->cooridnateData->x + offset.x, piece->cooridnateData->y + offset.y};
        if (const auto [found, added] = cells.emplace(cell, key); !added)
          faults.push_back(
              fmt::format("on hero {}'s grid, {} lies over {} at {},{}", hero->ID, key, found->second, cell.first, cell.second));
      }
    }
  }
}

void AuditStacks(const SaveHandler& store, std::vector<std::string>& faults) {
  for (const auto& rune : store.GetAll<RuneSaveData>()) {
    // Only amounts below zero are faults; an empty stack passes.
    if (rune->amount < 0) faults.push_back(fmt::format("rune {} has a stack of {}", rune->KEY, rune->amount));
  }
  for (const auto& wallet : store.GetAll<CurrencySaveData>()) {
    if (wallet->amount < 0) faults.push_back(fmt::format("the wallet of {} holds {}", wallet->KEY, wallet->amount));
  }
}

}  // namespace

std::vector<std::string> AuditSave() {
  // This one line stands in for the audit, so that a missing save is not taken for a sound one.
  if (!SaveHandler::IsInitialized()) return {"no save is loaded"};
  const SaveHandler& store = *SaveHandler::Instance();
  std::vector<std::string> faults;
  AuditWearers(store, faults);
  AuditGrids(store, faults);
  AuditStacks(store, faults);
  return faults;
}

}  // namespace grimvale
