#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Bars the way on until the boss is dead or the waves are beaten.
class BossRoomBlocker : public Component {
 public:
  static void Describe(Schema<BossRoomBlocker>& schema);

  void HideBlockers();

 private:
  void Enabled() override;

  /// The gates. They stop walkers with a NavMeshObstacle, since a solid collider would be baked in for good.
  std::vector<Ref<GameObject>> blockers;
};

}  // namespace grimvale
