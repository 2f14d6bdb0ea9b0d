#pragma once

#include <set>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"
#include "game/services/TemplateNames.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

class InventoryTetrisGrid;
class TetrisEquipmentCardBase;
class TetrisSlotBase;
struct TetrisEquipmentData;

/// The eight grid pieces on offer until the next midnight of UTC. It lays out cards as it is enabled, so put it after its grid.
class TetrisShopView : public Component {
 public:
  static constexpr std::string_view TetrisEquipmentDetailView = named::TetrisEquipmentDetailView_Shop;
  /// The key of its timer's record and row.
  static constexpr const char* TETRISSHOPSAVEKEY = "TetrisShopDaily";

  static void Describe(Schema<TetrisShopView>& schema);

  void RefreshView();
  /// Throws the offers away and makes new ones.
  Task<> RefreshShopAsync();
  void RefreshShopHandler() { RefreshShopAsync(); }
  void ShowDetailView(TetrisEquipmentCardBase& card);

 private:
  void Start() override;
  void Enabled() override;
  void Disabled() override { ClearClonedCards(); }

  Task<> Open();
  void SetTimerView();
  void ClearClonedCards();
  void GenerateNewSaveItems();
  void TrySpawnEquipments(int count, int rarity, int firstCell);
  /// Makes an offer there, unless the shape leaves the grid or meets another offer.
  bool SpawnEquipment(const TetrisEquipmentData& row, const TetrisSlotBase& anchor, int rarity);

  /// At least 49 cells.
  Ref<InventoryTetrisGrid> tetrisGrid;
  Ref<Button> closeButton;
  /// Counts down to the next stock.
  Ref<Text> timerText;

  std::vector<Ref<GameObject>> spawnedTetrisCards;
  std::vector<Task<>> _pendingSaveTasks;
  std::set<const TetrisSlotBase*> _reservedSlots;
};

}  // namespace grimvale
