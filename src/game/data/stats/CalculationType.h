#pragma once

#include "engine/core/Enum.h"

namespace grimvale {

/// How a modifier joins a stat: added to the base, as a factor in hundredths, or as percent in one common percentage.
NAMED_ENUM(CalculationType, Additive, Multiply, PercentIncrease);

}  // namespace grimvale
