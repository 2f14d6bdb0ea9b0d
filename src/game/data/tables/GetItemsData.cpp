/*
 * Binds the columns of a reward row and turns its reward cell into typed amounts.
 */
#include "game/data/tables/GetItemsData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"

namespace grimvale {

using namespace engine;

void GetItemsData::Describe(Schema<GetItemsData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("GetItems", &GetItemsData::GetItems);
  schema.Field("GetItemViewID", &GetItemsData::GetItemViewID);
  schema.Field("PrefabPath", &GetItemsData::PrefabPath);
}

std::vector<GetItem> GetItemsData::FetchGetItemList(std::string_view cell) {
  std::vector<GetItem> items;
  for (const auto& [name, amount] : CallEntries(cell)) {
    const ItemType type = GetItemTypeFromString(name);
    // An unknown name drops the entry, but an amount that is no number keeps it with 0:
    // `Gold(500);Foo(3);Gems(x)` gives 500 Gold and 0 Gems.
    if (type != ItemType::None) items.push_back({type, ParseInt(amount).value_or(0)});
  }
  return items;
}

ItemType GetItemsData::GetItemTypeFromString(std::string_view name) { return EnumCellIgnoringCase<ItemType>(name); }

}  // namespace grimvale
