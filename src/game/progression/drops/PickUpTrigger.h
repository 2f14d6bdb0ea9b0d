#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class DropItem;
class GameActor;

/// The hero's reach: starts the pick-up of each drop that enters the trigger sphere on its object, which it sizes.
class PickUpTrigger : public Component {
 public:
  static void Describe(Schema<PickUpTrigger>& schema);

  Ref<GameActor> gameActor;

 private:
  void Created() override;
  void Validate(const Json& fields, Reader& reader) override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void PhysicsStep() override;

  /// How far from the hero's feet a drop is touched, not counting the drop's own size; the "PickUpRadius" stat scales it.
  /// Loot should not wait for the hero to stand on it: a hero-width away, it is his.
  float reach = 2.2f;
  /// Seconds between two goes at the drops inside, whose landing may have undone their pick-up.
  float checkInterval = 1;
  float lastCheckTime = 0;
  std::vector<Ref<DropItem>> dropItems;
};

}  // namespace grimvale
