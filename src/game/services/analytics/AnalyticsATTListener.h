#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Starts the analytics service. It writes only to the player's own data folder, so there is no permission to ask for.
class AnalyticsATTListener : public Component {
 public:
  void Initialize();
};

}  // namespace grimvale
