#pragma once

#include <memory>

#include "game/data/saves/CurrencyType.h"
#include "game/data/tables/ItemType.h"
#include "game/services/Engine.h"

namespace grimvale {

class TetrisEquipmentSaveData;
class UniqueEquipmentSaveData;

/// The one road by which drops, rewards, merges and the starter kit become save records.
struct ItemSystem {
  /// Gold is announced but held back in an area whose drop row skips its collection.
  static void GetCurrency(CurrencyType type, int64_t amount);
  /// A new grid piece in the bag; null, with a hint, above the highest tier or for a full bag.
  static std::shared_ptr<TetrisEquipmentSaveData> GetNewEquipment(int id, int tier, int rarity, int amount, bool isNew,
                                                                  bool ignoreInventoryFull);
  /// A new unique item, full bag or not. A pet that the player owns gains a copy instead.
  static std::shared_ptr<UniqueEquipmentSaveData> GetNewUniqueEquipment(int id, int rolledSlots, bool isNew, bool invokeChange);
  static void GetRune(int id);

  // The id of a random available grid piece. Each throws when no row fits.
  static int GetRandomEquipmentID();
  static int GetRandomLegendaryID();
  static int GetNonLegendaryEquipmentID();

  /// These two come before the grant.
  static inline Event<ItemType, int> OnItemCollected;
  static inline Event<int> OnGoldCollected;
  /// No grant raises this: shards are granted as a currency like the others, and announce nothing.
  static inline Event<int> OnShardCollected;
  static inline Event<> OnEquipmentCollectionChanged;
};

}  // namespace grimvale
