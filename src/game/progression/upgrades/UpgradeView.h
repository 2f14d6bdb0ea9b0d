#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The screen on which a hero spends his attribute points.
class UpgradeView : public Component {
 public:
  /// The gold that each level of the account's upgrade costs.
  static constexpr std::array UnlockPrice{10,   20,   30,   40,   50,   60,   70,   80,   90,   100,  200,
                                          300,  400,  500,  600,  700,  800,  900,  1000, 1500, 2000, 2500,
                                          3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

  static inline Event<> OnCloseView, OnAttributeUpgradeViewClosed;
};

}  // namespace grimvale
