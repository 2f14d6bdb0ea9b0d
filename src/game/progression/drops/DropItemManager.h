#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/data/tables/ItemType.h"
#include "game/services/Engine.h"

namespace grimvale {

class CharacterActor;
class DropItem;
struct AttackMessage;
struct DropItemsData;
struct TetrisEquipmentData;

/// Decides what the defeated leave behind, and puts it into the level. The killing message may be null.
struct DropItemManager {
  static constexpr const char* EliteDropData = "EliteDropData";

  // What a row that consumes magic find charges for each kind it drops; the other kinds cost nothing.
  static constexpr int UniqueMagicFindCost = 25;
  static constexpr int LegendaryMagicFindCost = 10;
  static constexpr int RuneMagicFindCost = 15;
  static constexpr int ShardMagicFindCost = 1;
  static constexpr int MagicMagicFindCost = 3;
  static constexpr int RareMagicFindCost = 5;
  static constexpr int GoldMagicFindCost = 1;
  static constexpr int DungeonKeyMagicFindCost = 5;
  static constexpr int EnchantRandomizeAffixMagicFindCost = 1;
  static constexpr int EnchantConvertToMagicMagicFindCost = 8;
  static constexpr int EnchantConvertToRareMagicFindCost = 15;
  static constexpr int EnchantLockAnAffixMagicFindCost = 5;
  static constexpr int EnchantImproveAnAffixMagicFindCost = 12;
  static constexpr int EnchantTierUpEquipmentMagicFindCost = 20;

  // The weights of the rarity roll, from common to legendary. A unique is never rolled this way, whatever its weight.
  static constexpr int commonItemDropWeight = 83;
  static constexpr int magicItemDropWeight = 10;
  static constexpr int rareItemDropWeight = 5;
  static constexpr int legendaryItemDropWeight = 2;
  static constexpr int uniqueItemDropWeight = 1;
  /// Seconds between the pieces of a volley.
  static constexpr float dropDelay = 0.02f;

  /// The drops that auto-play may walk to: spawned here and not yet touched.
  static inline std::vector<Ref<grimvale::DropItem>> AllDropItems;
  /// With what was charged, even when the wallet held less.
  static inline Event<int> OnMagicFindConsumed;

  /// Rolls the area's row, if the actor's bio-mass lets it.
  static void RollDropItem(const AttackMessage* attackMessage, Vec3 spawnpoint, float radius, CharacterActor& characterActor);
  static void RollDropItems_Elite(const AttackMessage* attackMessage, Vec3 spawnpoint, float radius,
                                  CharacterActor& characterActor);
  static bool RollAgainstBioMass(const CharacterActor& characterActor);
  /// Spawns one pick-up of that kind, and charges magic find if the row says so.
  static void DropItem(ItemType itemType, const DropItemsData& data, const AttackMessage* attackMessage, Vec3 dropPoint,
                       CharacterActor& characterActor);

  static void DropGold(const AttackMessage* attackMessage, Vec3 dropPoint, CharacterActor& characterActor);
  static void DropPotion(Vec3 dropPoint);
  static void DropUnique(Vec3 dropPoint);
  static void DropShard(Vec3 dropPoint);
  static void DropRune(Vec3 dropPoint);
  static void DropDungeonKey(Vec3 dropPoint);
  /// One of an enchanting material, or a smithing stone.
  static void DropMaterial(ItemType material, Vec3 dropPoint);

  static void DropTetrisEquipment(Vec3 spawnPoint, int rarity);
  static void DropRandomTetrisEquipment(Vec3 dropPoint) { DropTetrisEquipment(dropPoint, RollItemRarity()); }
  /// Warns, and drops nothing, when the row does not allow that piece.
  static void DropSpecificEquipment(int equipmentId, int tier, int rarity, Vec3 spawnPoint);
  /// A volley of pieces, for the caller to start on itself. The first has a better chance of being legendary.
  static Routine DelayedDropItems(int dropCount, Vec3 dropPosition);
  static int RollItemRarity();
  /// Nothing when no row has a weight.
  static const TetrisEquipmentData* RollTetrisEquipmentByWeight(
      const std::vector<const TetrisEquipmentData*>& tetrisEquipmentDatas);
  static std::string GetRomanNeural(int tier);

  static int GetMagicFindCostForItemType(ItemType itemType);
  static bool TryConsumeMagicFindForItemType(ItemType itemType);
  static void ConsumeMagicFind(int magicFindCost);

  static void AddToAllItems(grimvale::DropItem* dropItem);
  static void RemoveFromAllItems(grimvale::DropItem* dropItem);
  /// The one nearest the hero, or nothing.
  static grimvale::DropItem* GetClosestDropItem();

 private:
  /// A copy of "DropItem_<kind>" at that point, listed but not yet initialised.
  static grimvale::DropItem& Spawn(std::string_view name, Vec3 point);
  static void SpawnPiece(int id, int tier, int rarity, Vec3 around, const std::string& label);
};

}  // namespace grimvale
