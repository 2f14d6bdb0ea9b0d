/*
 * Starts each actor listed for a home town at level 0 when the town starts, and skips empty
 * entries.
 */
#include "game/world/levels/Home.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActor.h"

namespace grimvale {

REGISTER_CLASS(Home);

void Home::Describe(Schema<Home>& schema) { schema.Field("gameActors", &Home::gameActors); }

void Home::Start() {
  for (GameActor* actor : gameActors) {
    if (actor) actor->Initialize(0);
  }
}

}  // namespace grimvale
