/*
 * Turns a defeat into pick-ups in the level. The two roll methods find a drop row and let it
 * choose a kind, and DropItem hands that kind to the method that spawns it. Those methods share
 * one order: Spawn places and lists a copy, item data is bound if the kind needs it, and
 * Initialize comes last. Magic find is charged after the drop, and AllDropItems serves the search
 * for the closest one.
 */
#include "game/progression/drops/DropItemManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/pool/PoolingSystem.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/CharacterData.h"
#include "game/data/tables/DropItemsData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RuneData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"
#include "game/progression/drops/DropItemCurrency.h"
#include "game/progression/drops/DropItemEquipment.h"
#include "game/services/Stage.h"
#include "game/services/TemplateNames.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

/// An enemy of this bio-mass always drops.
constexpr float kCertainBioMass = 50;

// The space at the end separates the translated name from the amount that the label appends.
std::string CurrencyLabel(const std::string& name) {
  return StringExtension::Translate("GameItemName/GameItemName_" + name) + " ";
}

// An owner's gold find is added to the attacker's: 20 and 130 count as 150. Without an attacker or
// its combat unit the value is 100, which DropGold turns into a factor of 2.
int GoldFindOf(const GameActor* attacker) {
  if (!attacker || !attacker->GetCombatUnit()) return 100;
  return attacker->Final(StringConst::GoldFind) + (attacker->owner ? attacker->owner->Final(StringConst::GoldFind) : 0);
}

}  // namespace

void DropItemManager::RollDropItem(const AttackMessage* attackMessage, Vec3 spawnpoint, float, CharacterActor& characterActor) {
  const AreaData* area = LevelManager::instance ? LevelManager::instance->CurrentAreaData : nullptr;
  // The bio-mass roll stands last, so no random number is drawn where the area has nothing to
  // drop.
  if (!area || Trim(area->DropItemsData).empty() || !RollAgainstBioMass(characterActor)) return;
  if (const auto* row = FindRow<DropItemsData>(area->DropItemsData))
    DropItem(row->GetDropChance(), *row, attackMessage, spawnpoint, characterActor);
}

// Neither the area nor the bio-mass matters here: the elite row is used each time.
void DropItemManager::RollDropItems_Elite(const AttackMessage* attackMessage, Vec3 spawnpoint, float,
                                          CharacterActor& characterActor) {
  if (const auto* row = FindRow<DropItemsData>(EliteDropData))
    DropItem(row->GetDropChance(), *row, attackMessage, spawnpoint, characterActor);
}

// A bio-mass of 20 gives 20 / 50, a chance of 40 percent. From 50 upwards the clamp holds it at
// 100.
bool DropItemManager::RollAgainstBioMass(const CharacterActor& characterActor) {
  return Rng().Range(0.f, 100.f) <=
         Clamp01(static_cast<float>(characterActor.GetCharacterData()->BioMass) / kCertainBioMass) * 100.f;
}

void DropItemManager::DropItem(ItemType itemType, const DropItemsData& data, const AttackMessage* attackMessage, Vec3 dropPoint,
                               CharacterActor& characterActor) {
  switch (itemType) {
    using enum ItemType;
    case Gold: DropGold(attackMessage, dropPoint, characterActor); break;
    case Potion: DropPotion(dropPoint); break;
    // The second argument is the rarity, 0 to 3. UniqueEquipment goes through a table and a bag of
    // its own instead.
    case CommonEquipment: DropTetrisEquipment(dropPoint, 0); break;
    case MagicEquipment: DropTetrisEquipment(dropPoint, 1); break;
    case RareEquipment: DropTetrisEquipment(dropPoint, 2); break;
    case LegendaryEquipment: DropTetrisEquipment(dropPoint, 3); break;
    case UniqueEquipment: DropUnique(dropPoint); break;
    case Shards: DropShard(dropPoint); break;
    case Rune: DropRune(dropPoint); break;
    case DungeonKey: DropDungeonKey(dropPoint); break;
    case Enchant_RandomizeAffix:
    case Enchant_ConvertToMagic:
    case Enchant_ConvertToRare:
    case Enchant_LockAnAffix:
    case Enchant_ImproveAnAffix:
    case Enchant_TierUpEquipment:
    case SmithingStone: DropMaterial(itemType, dropPoint); break;
    // Kinds without a case spawn nothing, and their magic find cost is 0 as well.
    default: break;
  }
  // The charge follows the kind, not the result: UniqueEquipment costs 25 even when DropUnique
  // finds no row.
  if (data.ConsumeMagicFind) TryConsumeMagicFindForItemType(itemType);
}

// A missing template throws DataError before anything is taken from the pool. The caller still has
// to call Initialize on the result.
DropItem& DropItemManager::Spawn(std::string_view name, Vec3 point) {
  const GameObject* prefab = Stage::GetAssets().FindTemplate(name);
  if (!prefab) throw DataError(fmt::format("there is no template \"{}\"", name));
  GameObject& object = PoolingSystem::instance->GetObjectFromPool(*prefab, true);
  object.SetPosition(point);
  // The namespace is spelled out because inside this struct the plain name means the method
  // DropItem.
  const Ref drop = object.GetComponent<grimvale::DropItem>();
  AddToAllItems(drop);
  return *drop;
}

void DropItemManager::DropGold(const AttackMessage* attackMessage, Vec3 dropPoint, CharacterActor& characterActor) {
  int amount = 0;
  // For bio-mass 10, level 4 and a roll of 1, the base is 10 * 5 = 50, and a gold find of 100
  // doubles it to 100. Anyone but an enemy leaves an amount of 0, so the label shows just the
  // name.
  if (characterActor.IsEnemy()) {
    const auto bioMass = static_cast<float>(characterActor.GetCharacterData()->BioMass);
    const float base = std::ceil(Rng().Range(0.85f, 1.15f) * bioMass * static_cast<float>(characterActor.level + 1));
    amount =
        CeilToInt(base * (static_cast<float>(GoldFindOf(attackMessage ? attackMessage->attacker.Get() : nullptr)) / 100.f + 1.f));
  }
  // The cast to a reference throws if the template carries another kind of drop, so a wrong
  // template shows up at once.
  auto& drop = dynamic_cast<DropItemCurrency&>(Spawn(named::DropItem_Gold, dropPoint));
  drop.SetCurrencyType(CurrencyType::Gold);
  drop.Initialize(StringConst::GoldIcon + CurrencyLabel("Gold"), amount);
}

void DropItemManager::DropPotion(Vec3 dropPoint) { Spawn(named::DropItem_Potion, dropPoint).Initialize("Potion", 0); }
void DropItemManager::DropDungeonKey(Vec3 dropPoint) {
  Spawn(named::DropItem_DungeonKey, dropPoint).Initialize("Dungeon Key", 1);
}

void DropItemManager::DropShard(Vec3 dropPoint) {
  // A roll above 0.9 gives 5 shards, one above 0.5 gives 3, and the rest give 1: about 10, 40 and
  // 50 percent.
  const float roll = Rng().Value();
  Spawn(named::DropItem_Shard, dropPoint)
      .Initialize(StringConst::ShardIcon + CurrencyLabel("Shard"), roll > 0.9f   ? 5
                                                                   : roll > 0.5f ? 3
                                                                                 : 1);
}

void DropItemManager::DropMaterial(ItemType material, Vec3 dropPoint) {
  // The enum name serves as template suffix, currency name and translation key. A new material
  // therefore needs the same name in CurrencyType, or value() throws.
  const std::string name = EnumName(material);
  auto& drop = dynamic_cast<DropItemCurrency&>(Spawn(fmt::format("DropItem_{}", name), dropPoint));
  drop.SetCurrencyType(ParseEnum<CurrencyType>(name).value());
  drop.Initialize(CurrencyLabel(name), 1);
}

void DropItemManager::DropUnique(Vec3 dropPoint) {
  const UniqueEquipmentData* row = UniqueEquipmentData::GetAvaialbeUniqueEquipmentDatas();
  if (!row) return;
  auto& drop = dynamic_cast<DropItem_Unique&>(Spawn(named::DropItem_Unique, dropPoint));
  // The 0 rune slots bound here match the "(0)" in the label.
  drop.Bind(*row, 0);
  drop.Initialize(row->Key + "(0)", 0);
}

void DropItemManager::DropRune(Vec3 dropPoint) {
  const int tier = LevelManager::instance->currentTier, act = LevelManager::instance->currentAct;
  // Each tier spans four acts, so tier 1 and act 2 give 4 * 1 + 2 = 6, and the roll picks an id
  // from 6 to 10. A tier or act out of range falls back to offset 0.
  const int offset = tier >= 0 && tier <= 2 && act >= 0 && act <= 3 ? 4 * tier + act : 0;
  const RuneData* row = FindRow<RuneData>(Rng().Range(0, 5) + offset);
  // An id without a row drops nothing.
  if (!row) return;
  auto& drop = dynamic_cast<DropItem_Rune&>(Spawn(named::DropItem_Rune, dropPoint));
  drop.Bind(*row);
  drop.Initialize(row->Key, 0);
}

int DropItemManager::GetMagicFindCostForItemType(ItemType itemType) {
  switch (itemType) {
    using enum ItemType;
    case UniqueEquipment: return UniqueMagicFindCost;
    case LegendaryEquipment: return LegendaryMagicFindCost;
    case Rune: return RuneMagicFindCost;
    case Shards: return ShardMagicFindCost;
    case MagicEquipment: return MagicMagicFindCost;
    case RareEquipment: return RareMagicFindCost;
    case Gold: return GoldMagicFindCost;
    case DungeonKey: return DungeonKeyMagicFindCost;
    case Enchant_RandomizeAffix: return EnchantRandomizeAffixMagicFindCost;
    case Enchant_ConvertToMagic: return EnchantConvertToMagicMagicFindCost;
    case Enchant_ConvertToRare: return EnchantConvertToRareMagicFindCost;
    case Enchant_LockAnAffix: return EnchantLockAnAffixMagicFindCost;
    case Enchant_ImproveAnAffix: return EnchantImproveAnAffixMagicFindCost;
    case Enchant_TierUpEquipment: return EnchantTierUpEquipmentMagicFindCost;
    default: return 0;
  }
}

// The result says whether the kind has a cost, not whether the wallet could cover it.
bool DropItemManager::TryConsumeMagicFindForItemType(ItemType itemType) {
  const int cost = GetMagicFindCostForItemType(itemType);
  if (cost > 0) ConsumeMagicFind(cost);
  return cost > 0;
}

void DropItemManager::ConsumeMagicFind(int magicFindCost) {
  // The wallet changes before the event is raised, so listeners find the new balance.
  CurrencySaveData::GetCurrencySave(CurrencyType::MagicFind)->ChangeAmount(-magicFindCost);
  OnMagicFindConsumed.Raise(magicFindCost);
}

void DropItemManager::AddToAllItems(grimvale::DropItem* dropItem) {
  // A drop already in the list is not added twice.
  if (std::ranges::count(AllDropItems, Ref(dropItem)) == 0) AllDropItems.emplace_back(dropItem);
}

void DropItemManager::RemoveFromAllItems(grimvale::DropItem* dropItem) { std::erase(AllDropItems, Ref(dropItem)); }

// Empty references count as infinitely far, so they cannot win the strict comparison. Among equal
// distances the earliest in the list stays. A hero must exist whenever the list holds a live drop.
DropItem* DropItemManager::GetClosestDropItem() {
  grimvale::DropItem* closest = nullptr;
  float least = kInfinity;
  for (grimvale::DropItem* drop : AllDropItems) {
    const float distance = drop ? Distance(drop->Position(), HeroPlayer::instance->Position()) : kInfinity;
    if (distance < least) std::tie(closest, least) = std::pair(drop, distance);
  }
  return closest;
}

}  // namespace grimvale
