#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/fields/UnknownMembers.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/saves/NumberedRecord.h"
#include "game/data/tables/CooridnateData.h"

namespace grimvale {

/// The points on one attribute, with the key and the id of its UpgradeData row.
struct WardrobeAttributesSaveData {
  static void Describe(engine::Schema<WardrobeAttributesSaveData>& schema);

  std::string Key;
  int ID = 0;
  int Level = 0;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// A grid piece's key, and the cell of its anchor.
struct WardrobeTetrisEquipmentSaveData {
  static void Describe(engine::Schema<WardrobeTetrisEquipmentSaveData>& schema);

  std::string Key;
  std::optional<grimvale::CooridnateData> CooridnateData;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// A unique item's key, and its slot.
struct WardrobeUniqueEquipmentSaveData {
  static void Describe(engine::Schema<WardrobeUniqueEquipmentSaveData>& schema);

  std::string Key;
  EquipmentPosition EquippedPosition = EquipmentPosition::Bag;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// One hero's outfit and attribute points, kept under a tab of the wardrobe.
class WardrobeSaveData : public NumberedRecord<WardrobeSaveData> {
 public:
  static void Describe(engine::Schema<WardrobeSaveData>& schema);
  std::string GetCategoryName() const override { return "Wardrobes/"; }

  // These leave out what the player no longer owns.
  std::vector<WardrobeTetrisEquipmentSaveData> GetEquippedTetrisEquipments() const;
  std::vector<WardrobeUniqueEquipmentSaveData> GetEquippedUniques() const;

  /// The index of its tab.
  int ID = 0;
  int SelectedHero = 0;
  std::vector<WardrobeAttributesSaveData> CachedAttributeSaveDatas;
  std::vector<WardrobeTetrisEquipmentSaveData> CachedTetrisEquipmentSaveDatas;
  std::vector<WardrobeUniqueEquipmentSaveData> CachedUniqueEquipmentSaveDatas;
};

}  // namespace grimvale
