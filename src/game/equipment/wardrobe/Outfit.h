#pragma once

#include <memory>
#include <vector>

#include "game/data/tables/CooridnateData.h"

namespace grimvale {

class TetrisEquipmentSaveData;
class WardrobeSaveData;

/// Moves a hero's points, pieces and unique items into a wardrobe preset and back.
struct Outfit {
  struct PlacedPiece {
    std::shared_ptr<TetrisEquipmentSaveData> piece;
    CooridnateData anchor;
  };

  /// Stores what the selected hero wears as the preset of that index.
  static void Keep(int index);
  /// Whether the selected hero wears just that. Cells and slots are not compared.
  static bool CurrentMatchesWardrobe(const WardrobeSaveData& preset);
  /// Selects the preset's hero and dresses him, with those of its pieces that have a place. What another hero wears is taken off
  /// him.
  static void PutOn(const WardrobeSaveData& preset, const std::vector<PlacedPiece>& pieces);
};

}  // namespace grimvale
