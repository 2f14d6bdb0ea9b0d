#pragma once

#include <vector>

#include "game/data/stats/StatCells.h"
#include "game/data/tables/IGameData.h"

namespace grimvale {

/// What each attribute point gives one hero. Its id is that of his CharacterData row.
struct HeroData : IGameData {
  static void Describe(engine::Schema<HeroData>& schema);

  /// The hero's cell for an attribute; empty for an unknown hero or attribute.
  static std::string GetAttributeScalingString(std::string_view mainAttribute, int heroID);
  /// What one point gives, rounded toward zero.
  static std::vector<AttributeGain> ExtratAttributeEntryToData(std::string_view entry) { return ParseAttributeGains(entry, 1); }

  /// The gains for each point: `Tag(value,CalculationType[,divisor]);...`.
  std::string Vitality;
  std::string Strength;
  std::string Dexterity;
  std::string Intelligence;
  std::string Agility;
  /// What the video button of the hero-change view opens.
  std::string URL;
};

}  // namespace grimvale
