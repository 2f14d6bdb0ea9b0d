#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

struct AreaData;

/// Keeps the end-game record of the current area, if it has one: a win clears it, and a respawn counts as a failure.
class EndGameProgress : public Component {
 public:
  /// The ids in its `Prerequisites`.
  static std::vector<int> PrerequisitesOf(const AreaData& area);
  /// 1 without prerequisites, or else one more than the shallowest of them. 0 when they only lead in circles.
  static int DepthOf(const AreaData& area);

 private:
  void Enabled() override;
  void RecordClear();
  void RecordFailure();
};

}  // namespace grimvale
