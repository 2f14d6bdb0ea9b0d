#pragma once

#include <string_view>
#include <vector>

#include "game/data/stats/CalculationType.h"
#include "game/data/stats/Symbol.h"

namespace grimvale {

/// How strongly one stat's effect grows with another stat.
struct AttributeScaling {
  Symbol targetStatTag;
  Symbol scalingStatTag;
  /// Hundredths for each point of the scaling stat.
  int conversionRate = 0;
};

/// What some points of an attribute give to one stat.
struct AttributeGain {
  Symbol tag;
  int value = 0;
  CalculationType calculationType = CalculationType::Additive;
};

/// Reads `Target(ScalingTag,rate);...`, skipping malformed entries.
std::vector<AttributeScaling> ParseAttributeScalings(std::string_view cell);

/// Reads `Tag(value,CalculationType[,divisor]);...` for a number of points, skipping malformed entries.
std::vector<AttributeGain> ParseAttributeGains(std::string_view cell, int points);

}  // namespace grimvale
