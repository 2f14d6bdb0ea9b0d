#pragma once

#include "game/equipment/cards/EquipmentCardBase.h"

namespace engine {
class Button;
}

namespace grimvale {

class EquipmentSlot;
class UniqueEquipment_RuneSlotView;
class UniqueEquipmentSaveData;
enum class EquipmentPosition;

/// A unique item's picture.
class UniqueEquipmentCardBase : public EquipmentCardBase {
 public:
  /// Takes unique items only.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;

  std::shared_ptr<UniqueEquipmentSaveData> uniqueEquipmentSaveData;
};

/// A unique item's card in the bag or in a wearing slot.
class UniqueEquipmentCard_Inventory : public UniqueEquipmentCardBase {
 public:
  static void Describe(Schema<UniqueEquipmentCard_Inventory>& schema);

  /// Shows the badge of a new item once, and marks the item as seen.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void CardPress() { OnCardPressed.Raise(*this); }

  Event<UniqueEquipmentCardBase&> OnCardPressed;

 private:
  void Start() override;

  Ref<Button> button;
  Ref<UniqueEquipment_RuneSlotView> additionalInfo;
  /// The badge.
  Ref<GameObject> isNew;
};

/// The first of a screen's wearing slots with that position; nothing, with a warning, when it has none.
EquipmentSlot* GetEquipmentSlot(const std::vector<Ref<EquipmentSlot>>& slots, EquipmentPosition position);

}  // namespace grimvale
