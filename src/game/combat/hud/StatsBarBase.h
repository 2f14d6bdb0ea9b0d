#pragma once

#include "game/combat/actors/GameActor.h"

namespace grimvale {

/// The health bar of a character.
class StatsBarBase : public Component {
 public:
  /// Binds the bar to an actor.
  void Init(GameActor* actor) { m_gameActor = actor; }
  /// Shows the actor's stats as they are now.
  virtual void SetView() {}

 protected:
  Ref<GameActor> m_gameActor;
};

}  // namespace grimvale
