#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/fields/UnknownMembers.h"
#include "game/data/EngineTypes.h"

namespace grimvale {

NAMED_ENUM(AffixSaveType, None, Implicit, Explicit, Runeword);

/// One rolled affix of a piece of equipment.
struct AffixSave {
  static void Describe(engine::Schema<AffixSave>& schema);
  /// An unlocked affix with a fresh roll from 1 to 100.
  static AffixSave Roll(std::string key, grimvale::AffixSaveType type);
  bool IsExplicit() const { return AffixSaveType == grimvale::AffixSaveType::Explicit; }
  bool operator==(const AffixSave&) const = default;

  /// The key of its AffixData row.
  std::string Key;
  /// Where it lies in the row's range, in percent.
  int rolledValue = 0;
  bool isLocked = false;
  grimvale::AffixSaveType AffixSaveType = grimvale::AffixSaveType::None;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

}  // namespace grimvale
