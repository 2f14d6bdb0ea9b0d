/*
 * Adds markers, tapping and dragging to a piece's card. A drag fades the card and moves a floating
 * copy on an upper layer, while the release reports either a drag end or a click. BeginDrag
 * creates the copy, Drag moves it, and LetGo undoes the press and the drag together, both on
 * release and when the card is disabled.
 */
#include "game/equipment/cards/TetrisEquipmentCard_Inventory.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"
#include "game/interface/UIController.h"

namespace grimvale {
namespace {

constexpr int kDragLayer = 8;

}  // namespace

REGISTER_CLASS(TetrisEquipmentCard_Inventory);

void TetrisEquipmentCard_Inventory::Describe(Schema<TetrisEquipmentCard_Inventory>& schema) {
  schema.Extends<TetrisEquipmentCardBase>();
  schema.Field("infoButton", &TetrisEquipmentCard_Inventory::infoButton);
  schema.Field("highlight", &TetrisEquipmentCard_Inventory::highlight);
  schema.Field("pressedDownColor", &TetrisEquipmentCard_Inventory::pressedDownColor);
  schema.Field("itemIconContainer", &TetrisEquipmentCard_Inventory::itemIconContainer);
  schema.Field("newLabel", &TetrisEquipmentCard_Inventory::newLabel);
  schema.Field("favourited", &TetrisEquipmentCard_Inventory::favourited);
  schema.Field("unfavourited", &TetrisEquipmentCard_Inventory::unfavourited);
  schema.Field("itemBreakPanel", &TetrisEquipmentCard_Inventory::itemBreakPanel);
  schema.Field("tetrisDraggingCardPrefab", &TetrisEquipmentCard_Inventory::tetrisDraggingCardPrefab);
  schema.Field("isDraggable", &TetrisEquipmentCard_Inventory::isDraggable);
  schema.Field("InvCard_OnDragStart", &TetrisEquipmentCard_Inventory::InvCard_OnDragStart);
  schema.Field("InvCard_OnDragging", &TetrisEquipmentCard_Inventory::InvCard_OnDragging);
  schema.Field("InvCard_OnDragEnd", &TetrisEquipmentCard_Inventory::InvCard_OnDragEnd);
  schema.Field("InvCard_OnClick", &TetrisEquipmentCard_Inventory::InvCard_OnClick);
  schema.Field("OnInfoButtonPressed", &TetrisEquipmentCard_Inventory::OnInfoButtonPressed);
}

void TetrisEquipmentCard_Inventory::Start() {
  if (infoButton) infoButton->onClick.Subscribe(this, [this] { OnInfoButtonPressed.Raise(*this); });
}

void TetrisEquipmentCard_Inventory::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCardBase::Bind(std::move(save), hero);
  TetrisEquipmentSaveData& piece = *tetrisEquipmentSaveData;
  if (levelText) levelText->SetText(fmt::format("Lv. {}", piece.level));
  Show(newLabel, piece.isNew);
  // The label must be set before the piece is marked as seen, or it would never appear. A card
  // without the label leaves the piece new, so another card can still announce it.
  if (newLabel && piece.isNew) piece.SetToNotNew();
  Show(favourited, piece.Favourited);
  Show(unfavourited, false);
  Show(itemBreakPanel, piece.Break);
}

void TetrisEquipmentCard_Inventory::HideHighlight() { Show(highlight, false); }

void TetrisEquipmentCard_Inventory::PointerDown(const PointerEvent& event) { icon->SetColor(pressedDownColor); }

void TetrisEquipmentCard_Inventory::BeginDrag(const PointerEvent& event) {
  // An existing copy blocks a second drag, so a copy is not replaced before LetGo has destroyed
  // it.
  if (!isDraggable || draggedCloneCard) return;
  HideHighlight();
  isDragging = true;
  GetRect().look.alpha = 0.3f;
  draggedCloneCard =
      &GetScene().Instantiate(*tetrisDraggingCardPrefab, {&UIController::GetRectTransformWithLayer(kDragLayer)->Object()});
  draggedCloneCard->Bind(equipmentSaveData, heroID);
  InvCard_OnDragStart.Raise(*draggedCloneCard);
  // Read after the start event, so a listener may shift the copy first. That shift then stays as a
  // fixed offset from the pointer during the whole drag.
  initDragPosition = draggedCloneCard->Object().LocalPosition();
}

void TetrisEquipmentCard_Inventory::Drag(const PointerEvent& event) {
  if (!isDraggable || !isDragging) return;
  GameObject& copy = draggedCloneCard->Object();
  // The pointer is converted to the space of the copy's parent, where local positions are
  // measured. With an offset of (0, 40) and the pointer at (100, 200), the copy lands at (100,
  // 240).
  copy.SetLocalPosition(Vec3(initDragPosition + RectTransform::Of(*copy.Parent()).ScreenToLocal(event.position), 0));
  InvCard_OnDragging.Raise(*draggedCloneCard);
}

// The drag flag picks the event, so it has to be read before LetGo clears it. A release without a
// started drag counts as a click, which includes cards that are not draggable. The floating copy
// still exists while the listeners run.
void TetrisEquipmentCard_Inventory::PointerUp(const PointerEvent& event) {
  (isDragging ? InvCard_OnDragEnd : InvCard_OnClick).Raise(*this);
  LetGo();
}

// Can run twice in a row without harm, for instance when a listener disables the card during
// PointerUp. It raises no event itself, so a drag cut short by disabling reports no drag end from
// here.
void TetrisEquipmentCard_Inventory::LetGo() {
  if (icon) icon->SetColor(kWhite);
  // Opacity is restored just when a drag had faded the card, so a plain tap leaves it alone.
  if (std::exchange(isDragging, false)) GetRect().look.alpha = 1;
  if (draggedCloneCard) draggedCloneCard->Object().Destroy();
  // Emptying the reference lets the next BeginDrag pass its guard.
  draggedCloneCard = nullptr;
}

}  // namespace grimvale
