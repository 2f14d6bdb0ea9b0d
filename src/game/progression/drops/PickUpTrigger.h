#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class DropItem;
class GameActor;

/// The hero's reach: starts the pick-up of each drop that enters the trigger on its object.
class PickUpTrigger : public Component {
 public:
  static void Describe(Schema<PickUpTrigger>& schema);

  Ref<GameActor> gameActor;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void PhysicsStep() override;

  /// Seconds between two goes at the drops inside, whose landing may have undone their pick-up.
  float checkInterval = 1;
  float lastCheckTime = 0;
  std::vector<Ref<DropItem>> dropItems;
};

}  // namespace grimvale
