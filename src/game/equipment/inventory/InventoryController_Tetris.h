#pragma once

#include "game/equipment/inventory/InventoryControllerBase.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

class CoinBurst;
class HeroStatPanel;
class InventoryTetrisGrid;
class TetrisEquipmentCardBase;
class TetrisEquipmentCard_Inventory;
class TetrisEquipmentSaveData;
class TetrisInventoryCard_Bag;
class TetrisSlotBase;

/// The screen on which pieces are dragged from the bag onto a hero's grid. It stays in the scene: activating it opens it.
class InventoryController_Tetris : public InventoryControllerBase {
 public:
  static constexpr std::string_view equipmentDetailViewPrefabPath = named::TetrisEquipmentDetailView_Inventory;
  /// Keys of preferences.
  static constexpr const char* TetrisEquipmentSortDirection = "TetrisEquipmentSortDirection";
  static constexpr const char* TetrisEquipmentSortType = "TetrisEquipmentSortType";

  static void Describe(Schema<InventoryController_Tetris>& schema);
  /// Opens the scene's screen, unless it is open.
  static void Open();

  void CloseView() override;
  void UnEquipAll() override;
  void ToggleSortDirection() override;
  void ToggleSortType() override;
  void RefreshView() override;

  /// After every drop, and after taking everything off.
  static inline Event<> OnEquipmentCollectionChanged;
  static inline Event<> OnInventoryViewOpen, OnViewClose;

 private:
  using Piece = std::shared_ptr<TetrisEquipmentSaveData>;

  void Enabled() override;
  void Disabled() override;
  void Start() override;

  void HiddenTetrisEquipmentCheckUp();
  void HeroUDIDCheckUp();
  /// The viewed hero's pieces, then the bag's.
  std::vector<Piece> GetCurrentHeroEquipmentList() const;
  void AddCard(const Piece& piece);
  void RefreshStatPanels(const std::vector<Piece>& pieces);
  void SortChanged(const char* preference, int value);
  void ShowDetailView(TetrisEquipmentCardBase& card);
  void ItemSoldResponse();

  // Dragging; in InventoryDragging.cpp.
  void InventoryCard_OnDragStart(TetrisEquipmentCardBase& copy);
  void InventoryCard_OnDragging(TetrisEquipmentCardBase& copy);
  void InventoryCard_OnPointerUp(TetrisEquipmentCardBase& card);
  void FindTarget(const TetrisEquipmentCardBase& copy);
  void ClearTarget();
  bool CanWear(const TetrisEquipmentCardBase& card) const;
  static bool IsAllVaildSlot(const TetrisEquipmentCardBase& card, const std::vector<TetrisSlotBase*>& cells);

  Ref<TetrisInventoryCard_Bag> bagCardPrefab;
  Ref<InventoryTetrisGrid> equipmentTetrisGrid;
  Ref<CoinBurst> coinBurst;
  /// A piece from the bag keeps as far from the finger as this is from the middle of the screen.
  Ref<GameObject> tetrisGridCenterPoint;
  /// How far a dragged piece is lifted, and how near a cell it must come to find a place, in world units.
  float dragReach = 3.7f;
  /// One panel is made for each stat that the worn pieces give the hero.
  Ref<HeroStatPanel> statPanelPrefab;
  Ref<GameObject> statPanelContainer;
  /// Shows how full the bag is.
  Ref<Text> bagCountText;

  std::vector<Ref<TetrisEquipmentCard_Inventory>> clonedEquipmentCards;
  TetrisSlotBase* targetPutSlot = nullptr;
  std::vector<TetrisSlotBase*> highlightedSlots;
  bool hasStarted = false;
};

}  // namespace grimvale
