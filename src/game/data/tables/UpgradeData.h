#pragma once

#include "game/data/tables/IGameData.h"

namespace grimvale {

/// An attribute that heroes spend points on.
struct UpgradeData : IGameData {
  static void Describe(engine::Schema<UpgradeData>& schema);

  const engine::Sprite* GetIcon() const;
  int GetPrimaryValuePerLevel(int level) const { return level * Value; }

  /// A sprite in "SkillTreeIcons/".
  std::string IconPath;
  /// The most points that it takes; -1 for no limit.
  int MaxLevel = 0;
  /// The stat that it raises.
  std::string StatTag;
  /// The CalculationType of that raise; blank is Additive.
  std::string CalculationType;
  /// The raise for each point.
  int Value = 0;
};

}  // namespace grimvale
