#pragma once

#include "game/progression/drops/DropItem.h"

namespace engine {
class ParticleSystem;
struct Sound;
}  // namespace engine

namespace grimvale {

struct RuneData;
struct UniqueEquipmentData;

/// A grid piece. It stays on the ground, or waits at the hero, while the bag is full.
class DropItem_Equipment : public DropItem {
 public:
  static void Describe(Schema<DropItem_Equipment>& schema);

  /// With the id of the piece's row.
  static inline Event<int> OnEquipmentPickUp;

  /// Comes before Initialize.
  void Bind(int newId, int newTier, int newRarity);
  void Initialize(const std::string& prefix, int amn) override;
  bool PickUpCheck() override;

  int id = 0, tier = 0, rarity = 0;

 private:
  void Collect() override;

  Ref<ParticleSystem> legendaryBeam;
  const Sound *legendarySFX = nullptr, *normalItemSFX = nullptr;
  bool refused = false;
};

/// A unique item, which needs room in the bag of uniques.
class DropItem_Unique : public DropItem {
 public:
  static inline Event<int> OnUniquePickUp;

  void Bind(const UniqueEquipmentData& uniqueEquipmentData, int rollSlots);
  void Initialize(const std::string& prefix, int amn) override;
  bool PickUpCheck() override;

 private:
  void Collect() override;

  const UniqueEquipmentData* row = nullptr;
  int rolledRuneSlots = 0;
  bool refused = false;
};

class DropItem_Rune : public DropItem {
 public:
  void Bind(const RuneData& data) { runeData = &data; }
  void Initialize(const std::string& prefix, int amn) override;

  /// What it was initialised with; one rune is granted whatever it says.
  int amount = 0;

 private:
  void Collect() override;

  const RuneData* runeData = nullptr;
};

}  // namespace grimvale
