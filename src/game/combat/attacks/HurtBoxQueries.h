#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "game/services/Engine.h"

namespace grimvale {

class GameActor;

/// The actor whose hurt box the collider is, or nothing.
GameActor* ActorOf(const Collider& collider);
/// The living actors whose hurt boxes overlap the shape, once for each hurt box. Those of `ally`'s camp are left out, if he is
/// given.
std::vector<GameActor*> FindDefenders(Scene& scene, const Shape& shape, const GameActor* ally);

}  // namespace grimvale
