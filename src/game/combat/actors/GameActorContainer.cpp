#include "game/combat/actors/GameActorContainer.h"

#include <algorithm>

namespace grimvale {

void GameActorContainer::Register(GameActor* gameActor) {
  if (std::ranges::find(AllGameActors, gameActor) == AllGameActors.end()) AllGameActors.push_back(gameActor);
}

void GameActorContainer::UnRegister(GameActor* gameActor) { std::erase(AllGameActors, gameActor); }

}  // namespace grimvale
