/*
 * Fits a card to the shape of its piece. Bind hands the save to the base, then FitToShape derives
 * the layout from one PieceShape: the card's box, the icon, the two markers, a press area over
 * each cell, and the plate and rim sprites. Positions are worked out in cells from the centre of
 * the shape and then multiplied by CellSize(). SetGoldCost reads the bound save, so it has to come
 * after Bind.
 */
#include "game/equipment/cards/TetrisInventoryCard_Grid.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/sprites/CellShape.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/equipment/cards/PieceShape.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/figures/HeroFigures.h"

namespace grimvale {

REGISTER_CLASS(TetrisInventoryCard_Grid);
REGISTER_CLASS(TetrisDraggingCard);

void TetrisInventoryCard_Grid::Describe(Schema<TetrisInventoryCard_Grid>& schema) {
  schema.Extends<TetrisEquipmentCard_Inventory>();
  schema.Field("addXPerSlot", &TetrisInventoryCard_Grid::addXPerSlot);
  schema.Field("addYPerSlot", &TetrisInventoryCard_Grid::addYPerSlot);
  schema.Field("goldCostText", &TetrisInventoryCard_Grid::goldCostText);
  schema.Field("pressAreas", &TetrisInventoryCard_Grid::pressAreas);
  schema.Field("pressAreaPrefab", &TetrisInventoryCard_Grid::pressAreaPrefab);
  schema.Field("warningIcon", &TetrisInventoryCard_Grid::warningIcon);
  schema.Field("redDot", &TetrisInventoryCard_Grid::redDot);
  schema.Field("lastCell", &TetrisInventoryCard_Grid::lastCell);
  schema.Field("doubleStrikeContainer", &TetrisInventoryCard_Grid::doubleStrikeContainer);
  schema.Field("plates", &TetrisInventoryCard_Grid::plates);
  schema.Field("rims", &TetrisInventoryCard_Grid::rims);
}

Int2 TetrisInventoryCard_Grid::GetAutoBoxCoordinate(const TetrisEquipmentData* data) { return PieceShape(data).Box(); }

void TetrisInventoryCard_Grid::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  TetrisEquipmentCard_Inventory::Bind(std::move(save), hero);
  FitToShape();
  // The save has been moved into the base call, so from here on the piece is read through the
  // members. Without table data no warning is shown.
  SetWarningIconActive(tetrisEquipmentData &&
                       !tetrisEquipmentData->AttributeRequirementCheck(hero, tetrisEquipmentSaveData.get()));
  if (doubleStrikeContainer) ShowExtraAttacks();
}

void TetrisInventoryCard_Grid::FitToShape() {
  const PieceShape shape(tetrisEquipmentData);
  GetRect().SetSize(Vec2(shape.Box()) * CellSize());
  // Dividing by kCellSize turns the sprite's size into cells, so a picture two cells wide becomes
  // 300 wide at the default 150.
  if (const Sprite* picture = icon->GetSprite()) icon->GetRect().SetSize(picture->Size() * CellSize() / CellShape::kCellSize);
  // front() and max need at least one cell. The card already has its size here, while the markers,
  // areas and plates stay as they were.
  if (shape.cells.empty()) return;

  const auto putOn = [&](RectTransform* marker, CooridnateData cell) {
    if (marker) marker->SetAnchoredPosition(shape.FromCentre(cell) * CellSize());
  };
  putOn(redDot, shape.cells.front());
  // The key is (-y, x), so the lowest y wins and then the greatest x: of (0, 0), (1, 0) and (0, 1)
  // it picks (1, 0).
  putOn(lastCell, std::ranges::max(shape.cells, {}, [](CooridnateData cell) { return std::pair(-cell.y, cell.x); }));
  // The child count doubles as the index of the next cell, so the loop ends because each new area
  // becomes a child of pressAreas. Binding again adds none while there are enough.
  while (pressAreas && pressAreas->ChildCount() < std::ssize(shape.cells)) {
    const CooridnateData cell = shape.cells[pressAreas->ChildCount()];
    RectTransform& area = GetScene().Instantiate(*pressAreaPrefab, {pressAreas});
    area.SetSize(CellSize());
    putOn(&area, cell);
  }

  std::vector<Int2> cells;
  for (const CooridnateData& cell : shape.cells) cells.emplace_back(cell.x, cell.y);
  const CellShape outline = CellShape::FromCells(cells);
  for (Image* plate : plates) plate->SetSprite(GetScene().GetAssets().Find<Sprite>(outline.PlateName()));
  for (Image* rim : rims) rim->SetSprite(GetScene().GetAssets().Find<Sprite>(outline.RimName()));
}

void TetrisInventoryCard_Grid::ShowExtraAttacks() {
  // One attack is the weapon's own: three simultaneous attacks leave 2, which turns the first two
  // marks on and the others off.
  int extra = tetrisEquipmentData ? HeroFigures::SimultaneousAttacks(tetrisEquipmentData->Key) - 1 : 0;
  for (GameObject* mark : doubleStrikeContainer->Children()) mark->SetActive(extra-- > 0);
}

void TetrisInventoryCard_Grid::SetGoldCost() {
  goldCostText->Object().SetActive(true);
  goldCostText->SetText(GameValue::GetShopEquipmentPrice(*tetrisEquipmentSaveData).label);
}

void TetrisInventoryCard_Grid::SetWarningIconActive(bool on) { Show(warningIcon, on); }

void TetrisInventoryCard_Grid::SetFavioriteIconActive(bool on) { Show(favourited, on); }

Vec3 TetrisInventoryCard_Grid::GetFirstBlockPosition() const { return redDot->Position(); }

Vec3 TetrisInventoryCard_Grid::GetAnchorPosition() const {
  return Object().TransformPoint(Vec3(PieceShape(tetrisEquipmentData).FromCentre({}) * CellSize(), 0));
}

}  // namespace grimvale
