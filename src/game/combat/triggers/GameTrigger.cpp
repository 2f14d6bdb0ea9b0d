/*
 * Describes conditions and triggers to the schema, and lets DoEvent turn the conditions' answers
 * into one of two outcomes.
 */
#include "game/combat/triggers/GameTrigger.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace grimvale {

void GameCondition::Describe(Schema<GameCondition>& schema) {
  schema.Field("OnSuccessEvents", &GameCondition::OnSuccessEvents);
  schema.Field("OnFailEvents", &GameCondition::OnFailEvents);
}

void GameTrigger::Describe(Schema<GameTrigger>& schema) {
  schema.Field("OnSucessEvents", &GameTrigger::OnSucessEvents);
  schema.Field("OnFailEvents", &GameTrigger::OnFailEvents);
  schema.Field("gameConditions", &GameTrigger::gameConditions);
  schema.Operation("DoEvent", &GameTrigger::DoEvent);
}

void GameTrigger::DoEvent() {
  // With no conditions, all_of is true and the trigger succeeds.
  if (std::ranges::all_of(gameConditions, [](const auto& condition) { return condition->ConditionPass(); })) {
    // Both outcomes go through virtual methods, so a subclass can replace what happens without
    // repeating the test.
    DoSucessEvents();
  } else {
    DoFailEvents();
  }
}

}  // namespace grimvale
