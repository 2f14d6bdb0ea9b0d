/*
 * Lays out a piece's card for a square bag slot. After the inherited Bind has found the row, the
 * piece's shape decides the icon's size and scale, and a small map is built with one blip for each
 * cell. A warning marks pieces whose attribute requirements the hero does not meet.
 */
#include "game/equipment/cards/TetrisInventoryCard_Bag.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/PieceShape.h"
#include "game/equipment/cards/Show.h"

namespace grimvale {
namespace {

constexpr float kIconPerCell = 105, kBlipSize = 20;
constexpr Vec2 kLargestIcon{200, 310};

}  // namespace

REGISTER_CLASS(TetrisInventoryCard_Bag);

void TetrisInventoryCard_Bag::Describe(Schema<TetrisInventoryCard_Bag>& schema) {
  schema.Extends<TetrisEquipmentCard_Inventory>();
  schema.Field("buttonPanel", &TetrisInventoryCard_Bag::buttonPanel);
  schema.Field("blipContainer", &TetrisInventoryCard_Bag::blipContainer);
  schema.Field("miniBlip", &TetrisInventoryCard_Bag::miniBlip);
  schema.Field("iconRoom", &TetrisInventoryCard_Bag::iconRoom);
  schema.Field("attributeRequirementWarning", &TetrisInventoryCard_Bag::attributeRequirementWarning);
  schema.Field("canvasGroup", &TetrisInventoryCard_Bag::canvasGroup);
  schema.Operation("InfoButtonPressed", &TetrisInventoryCard_Bag::InfoButtonPressed);
  schema.Operation("RemoveButtonPressed", &TetrisInventoryCard_Bag::RemoveButtonPressed);
}

void TetrisInventoryCard_Bag::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCard_Inventory::Bind(std::move(save), hero);
  // Needs the row pointer that the inherited Bind sets. Without a row the shape is a single cell,
  // so the card still gets a valid size.
  const PieceShape shape(tetrisEquipmentData);
  const Vec2 box = shape.Box();
  // Each side is capped on its own. A box of 1 by 2 gives 105 by 210, while 2 by 3 would give 210
  // by 315 and is cut to 200 by 310, so its scale is iconRoom / 310.
  const Vec2 iconSize = glm::min(box * kIconPerCell, kLargestIcon);
  itemIconContainer->SetSize(iconSize);
  // Slots are square, so every piece is scaled to fill one.
  itemIconContainer->look.scale = iconRoom / std::max(iconSize.x, iconSize.y);

  blipContainer->SetSize(box * kBlipSize);
  // Cards are bound again on refresh, so the previous blips must go before new ones are added.
  blipContainer->Object().DestroyChildren();
  for (const CooridnateData& cell : shape.cells) {
    // Positions count from the middle of the box. Two cells side by side lie at -0.5 and 0.5,
    // which puts their blips at -10 and 10.
    GetScene().Instantiate(*miniBlip, {&blipContainer->Object()}).SetAnchoredPosition(shape.FromCentre(cell) * kBlipSize);
  }
  // Without a row there is nothing to check, and the warning is hidden. It is set either way, so a
  // card that is bound again loses an old warning.
  Show(attributeRequirementWarning,
       tetrisEquipmentData && !tetrisEquipmentData->AttributeRequirementCheck(hero, tetrisEquipmentSaveData.get()));
}

void TetrisInventoryCard_Bag::EnableImage(bool on) {
  // Hiding through opacity keeps the object active, so Disabled does not run and a drag in
  // progress is not dropped. The scale returns to 1 in both cases.
  canvasGroup->SetAlpha(on ? 1 : 0);
  Object().SetLocalScale(Vec3(1));
}

void TetrisInventoryCard_Bag::InfoButtonPressed() {
  HideHighlight();
  OnInfoButtonPressed.Raise(*this);
  // The panel closes after the listeners have run, so they still find it as it was when the button
  // was pressed.
  Show(buttonPanel, false);
}

}  // namespace grimvale
