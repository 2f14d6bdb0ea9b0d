/*
 * Changes an owned grid piece as it is enchanted, levelled, worn and salvaged, and answers what
 * may still be done to it. An operation alters the object in memory and then hands it to the
 * SaveHandler; enchanting and levelling also raise OnSaveDataChanged after that, while equipping
 * and unequipping do not. Wearing a piece touches two records, the hero's list and the piece's own
 * position. The tests of limits and materials change nothing and the operations do not repeat
 * them, so a caller asks first.
 */
#include "game/data/saves/TetrisEquipmentSaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Schema.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

void TetrisEquipmentSaveData::Describe(Schema<TetrisEquipmentSaveData>& schema) {
  // Brings in the fields of the base record, so just the ones added by a grid piece are named
  // below.
  schema.Extends<EquipmentSaveData>();
  schema.Field("EnchantPotential", &TetrisEquipmentSaveData::EnchantPotential);
  schema.Field("Break", &TetrisEquipmentSaveData::Break);
  schema.Field("EnchantCount", &TetrisEquipmentSaveData::EnchantCount);
  schema.Field("OverEnchantCount", &TetrisEquipmentSaveData::OverEnchantCount);
  schema.Field("cooridnateData", &TetrisEquipmentSaveData::cooridnateData);
}

void ShopEquipmentSaveData::Describe(Schema<ShopEquipmentSaveData>& schema) { schema.Extends<TetrisEquipmentSaveData>(); }

const TetrisEquipmentData* TetrisEquipmentSaveData::GetData() const { return FindRow<TetrisEquipmentData>(id); }

const Sprite* TetrisEquipmentSaveData::GetSpriteIcon() const { return GetData() ? GetData()->GetIcon() : nullptr; }

int TetrisEquipmentSaveData::GetMaxTier() const { return GameValue::MaxTetrisEquipmentTier; }

// The first check that fails decides the message, and an empty result means that nothing has
// changed. The row is tested before the affixes because its tags are needed for them.
BalanceCheck TetrisEquipmentSaveData::EquipmentBalancedUpdated(const EquipmentData* equipmentData) const {
  const TetrisEquipmentData* data = GetData();
  if (!data) return {true, "Tetris Equipment Data Not Longer Exist."};
  if (!data->Available) return {true, "Tetris Equipment Data Not Available"};
  for (const AffixSave& saved : SavedAffixes) {
    const AffixData* affix = FindRow<AffixData>(saved.Key);
    if (!affix) return {true, "Data Not Longer Exist."};
    if (!affix->Available) return {true, "Data Not Available."};
    // A piece of tier 2 accepts affixes that require tier 0, 1 or 2. One that requires tier 3
    // still passes when it is implicit for this equipment, since such an affix belongs to the row
    // and was not rolled by tier.
    if (!AffixTierIsValid(affix->TierRequirement, tier) && !affix->IsImplicitForEquipment(equipmentData))
      return {true, "Tier Requirement Not Match."};
    if (!HaveCrossReferenceTags(data->EquipmentTags, affix->EquipmentTags)) return {true, "EquipmentTag Not Longer Match."};
  }
  return {};
}

// The record type is named outright, so an object of a derived class is handed over as a
// TetrisEquipmentSaveData too.
void TetrisEquipmentSaveData::StoreAsGridPiece() { SaveHandler::Instance()->Set<TetrisEquipmentSaveData>(this); }

void TetrisEquipmentSaveData::StoreAndAnnounce() {
  StoreAsGridPiece();
  OnSaveDataChanged.Raise();
}

void TetrisEquipmentSaveData::Settle() {
  EquipmentSaveData::Settle();
  constexpr int kMax = std::numeric_limits<int>::max();
  // Grid pieces are common to legendary, and level up to their tier's most.
  HoldWithin(rarity, 0, 3, "rarity");
  // The bound follows the tier: 10 + 10 * 2 = 30 for a piece of tier 2.
  HoldWithin(level, 1, GetCurrentMaxLevel(), "level");
  // Enchanting only adds, and stops adding at the top.
  HoldWithin(EnchantPotential, 0, kMax, "EnchantPotential");
  HoldWithin(EnchantCount, 0, kMax, "EnchantCount");
  // An over-enchant is refused once the most have been done.
  HoldWithin(OverEnchantCount, 0, MaxOverEnchantCount, "OverEnchantCount");
  if (!GetData()) WarnNoRow("id", std::to_string(id));
}

// One call counts as one enchantment, however much potential it adds.
void TetrisEquipmentSaveData::AddEnchantPotential(int potential) {
  EnchantPotential = AddSaturated(EnchantPotential, potential);
  EnchantCount = AddSaturated(EnchantCount, 1);
  StoreAndAnnounce();
}

void TetrisEquipmentSaveData::MarkBroken() {
  // exchange returns the old value, so a piece that is already broken is neither stored nor
  // announced again. RecoverItem uses the same test the other way round.
  if (!std::exchange(Break, true)) StoreAndAnnounce();
}

void TetrisEquipmentSaveData::RecoverItem() {
  if (std::exchange(Break, false)) StoreAndAnnounce();
}

void TetrisEquipmentSaveData::IncrementOverEnchant() {
  OverEnchantCount = AddSaturated(OverEnchantCount, 1);
  StoreAndAnnounce();
}

void TetrisEquipmentSaveData::LevelUp() {
  level = AddSaturated(level, 1);
  StoreAndAnnounce();
}

void TetrisEquipmentSaveData::SetToBag() {
  cooridnateData.reset();
  equipmentPosition = EquipmentPosition::Bag;
  StoreAndAnnounce();
}

void TetrisEquipmentSaveData::SetToNotNew() {
  isNew = false;
  StoreAndAnnounce();
}

// Both refusals come before the first change, so a broken piece or an unknown hero leaves
// everything as it was. The event is raised once the cell and position are set, but before the
// piece is stored: listeners can read the new place from the object, not count on the store having
// been called.
void TetrisEquipmentSaveData::EquipToGrid(int x, int y, int heroID) {
  if (Break) return HintViewManager::PlayMessage("Item is broken and cannot be equipped.");
  const auto hero = HeroSaveData::Find(heroID);
  if (!hero) return LogError("Cannot equip {}: hero {} has no record", KEY, heroID);
  hero->EquipEquipment(*this);
  cooridnateData = CooridnateData{x, y};
  equipmentPosition = EquipmentPosition::Equipped;
  OnEquipmentEquippped.Raise();
  StoreAsGridPiece();
}

void TetrisEquipmentSaveData::SetToUnEquip(int heroID) {
  if (const auto hero = HeroSaveData::Find(heroID)) hero->UnEquipEquipment(*this);
  equipmentPosition = EquipmentPosition::Bag;
  StoreAsGridPiece();
}

// Searches the list of each hero and compares keys, not addresses. The piece's own position is not
// consulted, so a piece put in the bag by SetToBag is still found here while its hero lists it.
int TetrisEquipmentSaveData::GetEquippedHeroID() const {
  for (const auto& hero : SaveHandler::Instance()->GetAll<HeroSaveData>()) {
    for (const auto& piece : hero->GetEquippedTetrisEquipments()) {
      if (piece->KEY == KEY) return hero->ID;
    }
  }
  return -1;
}

void TetrisEquipmentSaveData::Salvage() {
  SaveHandler::Instance()->Remove<TetrisEquipmentSaveData>(this);
  OnSaveDataChanged.Raise();
}

// The pointers lead into SavedAffixes, so they last only until that vector grows, shrinks or is
// replaced. The locked and unlocked lists below are filtered from this one and share that limit.
std::vector<AffixSave*> TetrisEquipmentSaveData::GetExplicitAffixes() {
  std::vector<AffixSave*> affixes;
  for (AffixSave& affix : SavedAffixes) {
    if (affix.IsExplicit()) affixes.push_back(&affix);
  }
  return affixes;
}

std::vector<AffixSave*> TetrisEquipmentSaveData::GetNotLockedExplicitAffixes() {
  std::vector<AffixSave*> affixes = GetExplicitAffixes();
  std::erase_if(affixes, [](const AffixSave* affix) { return affix->isLocked; });
  return affixes;
}

std::vector<AffixSave*> TetrisEquipmentSaveData::GetLockedExplicitAffixes() {
  std::vector<AffixSave*> affixes = GetExplicitAffixes();
  std::erase_if(affixes, [](const AffixSave* affix) { return !affix->isLocked; });
  return affixes;
}

// Changes the affixes in place without storing the piece, and returns all the explicit ones,
// including those that were not locked.
std::vector<AffixSave*> TetrisEquipmentSaveData::UnlockAllExplicitAffixes() {
  std::vector<AffixSave*> affixes = GetExplicitAffixes();
  for (AffixSave* affix : affixes) affix->isLocked = false;
  return affixes;
}

int TetrisEquipmentSaveData::CountExplicits() const {
  return static_cast<int>(std::ranges::count_if(SavedAffixes, &AffixSave::IsExplicit));
}

bool TetrisEquipmentSaveData::IsOverEnchanting() const {
  // A piece exactly at its rarity's cap is not over-enchanting yet; one point more makes it so.
  return EnchantPotential > TetrisEquipmentData::GetMaxEnchantPotentialForRarity(rarity);
}

bool TetrisEquipmentSaveData::HasUnlockedExplicit() const {
  return std::ranges::any_of(SavedAffixes, [](const AffixSave& affix) { return affix.IsExplicit() && !affix.isLocked; });
}

// A rolled value of 100 can still be improved, and 101 counts as perfect. The count is needed
// because none_of is true for an empty range, which would make a piece without explicit affixes
// perfect.
bool TetrisEquipmentSaveData::AreAllExplicitPerfect() const {
  const auto improvable = [](const AffixSave& affix) { return affix.IsExplicit() && affix.rolledValue <= 100; };
  return CountExplicits() > 0 && std::ranges::none_of(SavedAffixes, improvable);
}

bool TetrisEquipmentSaveData::HasMaterials(CurrencyType currency, int cost) {
  return CurrencySaveData::CanAfford(currency, cost);
}

bool TetrisEquipmentSaveData::HasAnyEnchantMaterials() {
  using enum CurrencyType;
  const auto materials = {Enchant_RandomizeAffix, Enchant_ConvertToMagic, Enchant_ConvertToRare,
                          Enchant_LockAnAffix,    Enchant_ImproveAnAffix, Enchant_TierUpEquipment};
  return std::ranges::any_of(materials, [](CurrencyType material) { return HasMaterials(material, 1); });
}

// Pairs each action with the currency it uses, and asks for one unit of that currency. Break is
// tested up front because CanTierUp looks at the tier alone and would let a broken piece through.
bool TetrisEquipmentSaveData::HasPerformableEnchantAction() const {
  if (Break || IsAtMaxOverEnchant()) return false;
  using enum CurrencyType;
  const std::pair<bool, CurrencyType> actions[] = {
      {CanRandomize(), Enchant_RandomizeAffix},    {CanConvertToMagic(), Enchant_ConvertToMagic},
      {CanConvertToRare(), Enchant_ConvertToRare}, {CanLock(), Enchant_LockAnAffix},
      {CanImprove(), Enchant_ImproveAnAffix},      {CanTierUp(), Enchant_TierUpEquipment}};
  return std::ranges::any_of(actions, [](const auto& action) { return action.first && HasMaterials(action.second, 1); });
}

bool TetrisEquipmentSaveData::HaveLevelUpCost(bool playHint) const {
  // At level 25 this asks for 50 + 50 * 25 = 1300 gold and 25 / 10 + 1 = 3 smithing stones. When
  // the gold falls short, the stones are not checked, so no hint is requested for them.
  return CurrencySaveData::CanAfford(CurrencyType::Gold, GetLevelUpGoldCost(), playHint) &&
         CurrencySaveData::CanAfford(CurrencyType::SmithingStone, GetLevelUpSmithingStoneCost(), playHint);
}

}  // namespace grimvale
