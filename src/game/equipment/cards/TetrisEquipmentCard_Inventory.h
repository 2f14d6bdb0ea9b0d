#pragma once

#include "engine/core/Color.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/equipment/cards/TetrisEquipmentCardBase.h"

namespace engine {
class Button;
}

namespace grimvale {

class TetrisDraggingCard;

/// A piece's card with its markers, which can be tapped, or dragged as a floating copy.
class TetrisEquipmentCard_Inventory : public TetrisEquipmentCardBase, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(Schema<TetrisEquipmentCard_Inventory>& schema);

  /// A card with a "new" label shows it once, and marks the piece as seen.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  virtual void Refresh() { Bind(equipmentSaveData, heroID); }
  void SetDraggable(bool draggable) { isDraggable = draggable; }

  /// These two carry the floating copy.
  TetrisCardEvent InvCard_OnDragStart, InvCard_OnDragging;
  /// These carry the card itself.
  TetrisCardEvent InvCard_OnDragEnd, InvCard_OnClick, OnInfoButtonPressed;

 protected:
  void Start() override;
  void Disabled() override { LetGo(); }
  void HideHighlight();

  Ref<Button> infoButton;
  Ref<GameObject> highlight;
  /// The icon's colour under the finger.
  Color pressedDownColor;
  Ref<RectTransform> itemIconContainer;
  /// Markers. Each may be left out.
  Ref<GameObject> newLabel, favourited, unfavourited, itemBreakPanel;

 private:
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void BeginDrag(const PointerEvent& event) override;
  void Drag(const PointerEvent& event) override;
  void LetGo();

  /// The floating copy's template.
  Ref<TetrisDraggingCard> tetrisDraggingCardPrefab;
  bool isDraggable = true;

  bool isDragging = false;
  Ref<TetrisDraggingCard> draggedCloneCard;
  Vec2 initDragPosition{0.f};
};

}  // namespace grimvale
