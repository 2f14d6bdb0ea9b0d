/*
 * Lets templates start an action by binding an event to its DoAction.
 */
#include "game/combat/actions/GameAction.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(GameAction);

void GameAction::Describe(Schema<GameAction>& schema) { schema.Operation("DoAction", &GameAction::DoAction); }

}  // namespace grimvale
