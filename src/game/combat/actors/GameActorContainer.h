#pragma once

#include <vector>

namespace grimvale {

class GameActor;

/// The registry of live actors, through which targets are found.
struct GameActorContainer {
  static void Register(GameActor* gameActor);
  static void UnRegister(GameActor* gameActor);

  /// In the order of their registration. An actor leaves when it is disabled, so none of them is gone.
  static inline std::vector<GameActor*> AllGameActors;
};

}  // namespace grimvale
