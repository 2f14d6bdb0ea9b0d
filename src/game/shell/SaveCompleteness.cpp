#include "game/shell/SaveCompleteness.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

/// What only the starter kit, which comes with hero 0, or later play makes. A save that holds none of them and no hero is one
/// whose first run ended before its kit was given.
constexpr std::array<std::string_view, 4> kAfterTheKit = {"TetrisEquipmentSaveData", "UniqueEquipmentSaveData", "RuneSaveData",
                                                          "LevelSaveData"};

}  // namespace

bool RefuseIncompleteSave() {
  const auto store = SaveHandler::Instance();
  const std::vector<std::string> held = store->TypesHeld();
  const auto refuse = [&](std::string_view lacking, const std::vector<std::string>& proof) {
    store->Refuse(
        {backend::StoreFault::Damaged, fmt::format("The save holds {} records but no {}", fmt::join(proof, ", "), lacking)});
    return true;
  };
  // A first run stores its player record together with its first records, so a save without one is either new or damaged.
  if (!PlayerSaveData::GetPlayerSaveData()) return !held.empty() && refuse("PlayerSaveData \"Player\"", held);
  if (!store->GetAll<HeroSaveData>().empty()) return false;
  std::vector<std::string> proof;
  std::ranges::copy_if(held, std::back_inserter(proof),
                       [](const std::string& type) { return std::ranges::count(kAfterTheKit, type) > 0; });
  return !proof.empty() && refuse("HeroSaveData", proof);
}

}  // namespace grimvale
