#pragma once

#include <vector>

#include "game/data/tables/IGameData.h"
#include "game/data/tables/ItemType.h"

namespace grimvale {

/// One reward of a list.
struct GetItem {
  ItemType itemType = ItemType::None;
  int value = 0;

  bool operator==(const GetItem&) const = default;
};

/// A list of rewards that are granted together.
struct GetItemsData : IGameData {
  static void Describe(engine::Schema<GetItemsData>& schema);

  /// Reads a `GetItems` cell, skipping what is malformed or names no type.
  static std::vector<GetItem> FetchGetItemList(std::string_view cell);
  static ItemType GetItemTypeFromString(std::string_view name);

  /// ItemTypes with their amounts: `Gold(500);Gems(20)`.
  std::string GetItems;
  /// 1 or 2 opens the chest view; 0 opens nothing.
  int GetItemViewID = 0;
  /// Unused.
  std::string PrefabPath;
};

}  // namespace grimvale
