#pragma once

#include "bench/Budget.h"

namespace grimvale {

/// Times the frames of the Chase on DetourCrowd and Bullet alone, at their cheapest: separation without velocity sampling, and
/// shots paired with nothing but chasers.
Samples TimeBareChase(int chasers, int shots, int frames);

}  // namespace grimvale
