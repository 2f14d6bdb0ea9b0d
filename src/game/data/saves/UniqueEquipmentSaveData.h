#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/saves/EquipmentSaveData.h"

namespace grimvale {

struct RunewordData;
struct UniqueEquipmentData;

/// An owned unique item, with its sockets and its rune word. Copies of a pet are counted in `amount`.
class UniqueEquipmentSaveData : public EquipmentSaveData {
 public:
  static void Describe(engine::Schema<UniqueEquipmentSaveData>& schema);
  std::string GetCategoryName() const override { return "UniqueEquipments/"; }

  /// Sockets are added while there are fewer than this, and no item is found with more.
  static constexpr int MostRuneSlots = 6;

  static AffixSave GetNewAffixSave(std::string key, AffixSaveType type) { return AffixSave::Roll(std::move(key), type); }
  /// Whether the player owns no item of that row.
  static bool UniqueNotFound(int rowID);

  /// Nothing once the row has left the table.
  const UniqueEquipmentData* GetData() const;
  const engine::Sprite* GetSpriteIcon() const override;
  void Settle() override;
  BalanceCheck EquipmentBalancedUpdated(const EquipmentData* equipmentData) const override;

  /// Whatever the hero wears in that slot goes to the bag.
  void SetToEquip(EquipmentPosition position, int heroID);
  /// A negative id leaves every hero's list alone.
  void SetToUnEquip(int heroID, bool raiseEvent = true);

  /// Taking the runes and the gold is the caller's business.
  bool RollRunewordAffix(const RunewordData& runeword);
  /// In weapon material.
  int GetAddSocketCost() const;
  /// Pays for it, without testing the wallet or the limit.
  void AddSocket();
  int GetSalvageWeaponMaterialCount() const;
  /// Refunds its rune word, pays weapon material and takes it out of the store.
  void Salvage() override;
  /// Refunds and takes off its rune word, and rolls its row's affixes anew. Level, copies and sockets stay.
  void RenewAffixes();

  /// Adds to `amount`.
  void SetAmount(int copies);
  void LevelUp();
  void SetToNotNew() override;

  static inline engine::Event<> OnEquipPositionChanged, OnSaveDataChanged, OnSalvaged;

  /// Whether it has a rune word.
  bool Enchanted = false;
  /// The key of that rune word.
  std::string Runeword;
  int RuneSlots = 0;
  std::vector<int> SocketedRunes;
  int RunewordTier = 0;
  /// Stored, but unused.
  int Amount = 0;

 private:
  void StoreAndAnnounce();
  void RefundRuneword() const;
  BalanceCheck CheckRuneword(const UniqueEquipmentData& data) const;
};

}  // namespace grimvale
