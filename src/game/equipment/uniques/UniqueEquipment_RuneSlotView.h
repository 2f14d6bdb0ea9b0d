#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class GridLayout;
}

namespace grimvale {

class RuneSlot;
class UniqueEquipmentSaveData;

/// The sockets of a unique item, with the runes of its rune word.
class UniqueEquipment_RuneSlotView : public Component {
 public:
  static void Describe(Schema<UniqueEquipment_RuneSlotView>& schema);

  void Bind(std::shared_ptr<UniqueEquipmentSaveData> save);
  void RefreshView();
  /// Shows that many empty sockets: up to three in one column, more in two.
  void SetRuneSlots(int count);
  void SetSocketedRunes(const UniqueEquipmentSaveData& save);

 private:
  Ref<GridLayout> runeSlotGridLayout;
  /// Six cells.
  std::vector<Ref<RuneSlot>> runeSlots;

  std::shared_ptr<UniqueEquipmentSaveData> item;
};

}  // namespace grimvale
