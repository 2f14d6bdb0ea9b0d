#pragma once

namespace grimvale {

class EquipmentSaveData;
struct EquipmentData;

/// The item behind an attacker, from which the damage formula takes its base damage.
struct DamageSource {
  enum class Kind { None, GridPiece, UniqueWeapon, Pet };

  Kind kind = Kind::None;
  /// Both are set unless the kind is None.
  const EquipmentData* data = nullptr;
  const EquipmentSaveData* save = nullptr;
};

}  // namespace grimvale
