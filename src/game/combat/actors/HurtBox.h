#pragma once

#include "game/combat/actors/GameActor.h"

namespace grimvale {

/// Leads an attack from a collider on the "HurtBox" layer to the actor that it belongs to.
class HurtBox : public Component {
 public:
  static void Describe(Schema<HurtBox>& schema);

  GameActor* GetGameActor() const { return gameActor; }

  Ref<GameActor> gameActor;
};

}  // namespace grimvale
