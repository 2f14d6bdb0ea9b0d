#pragma once

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart,
           InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

/// Reshapes a progress from 0 to 1. Both ends are exact; between them the Back and Elastic families overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
