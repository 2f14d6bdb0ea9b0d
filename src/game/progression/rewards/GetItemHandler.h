#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/data/tables/GetItemsData.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameItem;
using GameItems = std::vector<std::shared_ptr<GameItem>>;

/// Grants the rewards that a row of GetItemsData lists.
class GetItemHandler : public Component {
 public:
  static void Describe(Schema<GetItemHandler>& schema);

  /// What was granted, and the row's view id.
  static inline Event<const GameItems&, int> OnGetItems;

  /// Grants this handler's row.
  void GetItems() { GetItemsThen({}); }
  /// `onGot` runs once: when the reward view closes, or at once when none opens.
  void GetItemsThen(std::function<void()> onGot);
  const GetItemsData* Row() const;

  // Both give whether a reward view opens.
  static bool GetItemsFromDataSource(const GetItemsData& row);
  static bool GetItemsFromCode(const std::vector<GetItem>& entries, int viewID);
  static bool OpensView(const GameItems& items, int viewID) { return !items.empty() && (viewID == 1 || viewID == 2); }
  /// Whether a full bag would swallow something of this row; then the hint shows. Ask before taking payment or marking a claim.
  static bool LacksRoomFor(const GetItemsData& row);
  /// The row ids of the pets that the player owns.
  static std::vector<int> GetUnlockedPets();

  /// The key of its row.
  std::string sourceKey;
};

}  // namespace grimvale
