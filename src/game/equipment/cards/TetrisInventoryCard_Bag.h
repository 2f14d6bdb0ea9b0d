#pragma once

#include "game/equipment/cards/TetrisEquipmentCard_Inventory.h"

namespace engine {
class CanvasGroup;
}

namespace grimvale {

/// A piece's card in a bag slot, with a miniature of its shape.
class TetrisInventoryCard_Bag : public TetrisEquipmentCard_Inventory {
 public:
  static void Describe(Schema<TetrisInventoryCard_Bag>& schema);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void EnableImage(bool on);
  void InfoButtonPressed();
  void RemoveButtonPressed() { HideHighlight(); }

 private:
  Ref<GameObject> buttonPanel;
  /// Holds the miniature, which is made of copies of `miniBlip`.
  Ref<RectTransform> blipContainer, miniBlip;
  /// The side of the square in which the icon is drawn.
  float iconRoom = 130;
  /// Shown while the hero lacks the attributes for the piece.
  Ref<GameObject> attributeRequirementWarning;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace grimvale
