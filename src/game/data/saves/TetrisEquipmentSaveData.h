#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/saves/CurrencyType.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/CooridnateData.h"

namespace grimvale {

struct TetrisEquipmentData;

/// An owned grid piece: its enchanting state and its place on a hero's grid.
class TetrisEquipmentSaveData : public EquipmentSaveData, public IMergeable {
 public:
  static void Describe(engine::Schema<TetrisEquipmentSaveData>& schema);
  std::string GetCategoryName() const override { return "TetrisEquipments/"; }

  static constexpr int MaxOverEnchantCount = 10;

  /// Nothing once the row has left the table.
  const TetrisEquipmentData* GetData() const;
  const engine::Sprite* GetSpriteIcon() const override;
  void Settle() override;
  BalanceCheck EquipmentBalancedUpdated(const EquipmentData* equipmentData) const override;
  int GetMergeTier() const override { return id; }
  int GetMaxTier() const override;

  // Each of these stores the piece and raises OnSaveDataChanged. Paying is the caller's business.
  void AddEnchantPotential(int potential);
  void MarkBroken();
  void RecoverItem();
  void IncrementOverEnchant();
  void LevelUp();
  /// Forgets its cell, but stays in its hero's list.
  void SetToBag();
  void SetToNotNew() override;
  void TierUp();
  void ConvertToRarity(int newRarity);

  /// Refuses a broken piece.
  void EquipToGrid(int x, int y, int heroID);
  /// Keeps its cell. A negative id leaves every hero's list alone.
  void SetToUnEquip(int heroID);
  /// -1 when nobody wears it.
  int GetEquippedHeroID() const;
  /// Takes it out of the store.
  void Salvage() override;

  // Rolling. None of these stores.
  void SetNewEquipmentAffixes();
  /// A random row that may join the piece, or take the place of the excluded affix.
  const AffixData* GetNewExplicitAffix(const TetrisEquipmentData* data, const AffixSave* exclude = nullptr) const;
  /// Turns one of its affixes into another; false, and no change, when there is none to turn it into.
  bool RollNewExplicitAffix(const TetrisEquipmentData* data, AffixSave* selected);
  /// How many explicit affixes its rarity and tier allow.
  int GetMaxAffixCount() const;
  static bool AffixTierIsValid(int affixTier, int itemTier) { return affixTier >= 0 && affixTier <= std::max(0, itemTier); }

  std::vector<AffixSave*> GetExplicitAffixes();
  std::vector<AffixSave*> GetNotLockedExplicitAffixes();
  std::vector<AffixSave*> GetLockedExplicitAffixes();
  std::vector<AffixSave*> UnlockAllExplicitAffixes();

  bool IsBroken() const { return Break; }
  bool IsOverEnchanting() const;
  bool IsAtMaxOverEnchant(int limit = MaxOverEnchantCount) const { return OverEnchantCount >= limit; }
  bool IsAtMaxTier() const { return tier >= GetMaxTier(); }
  bool CanTierUp() const { return !IsAtMaxTier(); }
  bool CanConvertToMagic() const { return !Break && rarity == 0; }
  bool CanConvertToRare() const { return !Break && rarity == 1; }
  bool HasUnlockedExplicit() const;
  /// Perfect is above 100, which only improving reaches.
  bool AreAllExplicitPerfect() const;
  bool CanRandomize() const { return !Break && HasUnlockedExplicit() && !AreAllExplicitPerfect(); }
  bool CanLock() const { return !Break && (CountExplicits() > 1 || HasUnlockedExplicit()); }
  bool CanImprove() const { return !Break && CountExplicits() > 0 && !AreAllExplicitPerfect(); }
  static bool HasMaterials(CurrencyType currency, int cost);
  static bool HasAnyEnchantMaterials();
  /// Whether some enchantment is both possible and paid for.
  bool HasPerformableEnchantAction() const;

  int GetCurrentMaxLevel() const { return 10 + 10 * tier; }
  bool CanLevelUp() const { return level < GetCurrentMaxLevel(); }
  int GetLevelUpGoldCost() const { return 50 + 50 * level; }
  int GetLevelUpSmithingStoneCost() const { return level / 10 + 1; }
  bool HaveLevelUpCost(bool playHint = false) const;

  static inline engine::Event<> OnSaveDataChanged, OnEquipmentEquippped;

  /// Grows with each enchantment. Past the rarity's cap, enchanting can break the piece.
  int EnchantPotential = 0;
  bool Break = false;
  int EnchantCount = 0;
  int OverEnchantCount = 0;
  /// The cell of its anchor.
  std::optional<CooridnateData> cooridnateData;

 private:
  void StoreAsGridPiece();
  void StoreAndAnnounce();
  int CountExplicits() const;
  void SetImplicits(const TetrisEquipmentData& data);
  /// Adds explicit affixes up to the cap, or until none fits.
  void SetExplicits(const TetrisEquipmentData* data);
  void UpgradeAffixesToCurrentTier(const TetrisEquipmentData& data);
};

/// A grid piece on offer in the shop, which stores it itself: the inherited operations cannot.
class ShopEquipmentSaveData : public TetrisEquipmentSaveData {
 public:
  static void Describe(engine::Schema<ShopEquipmentSaveData>& schema);
  std::string GetCategoryName() const override { return "ShopEquipments/"; }
};

}  // namespace grimvale
