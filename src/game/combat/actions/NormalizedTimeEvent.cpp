/*
 * Lets a template set the point, its bindings and the abort rule; `Triggered` is left out, being
 * state of one play.
 */
#include "game/combat/actions/NormalizedTimeEvent.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void NormalizedTimeEvent::Describe(Schema<NormalizedTimeEvent>& schema) {
  schema.Field("normalizedTime", &NormalizedTimeEvent::normalizedTime);
  schema.Field("Events", &NormalizedTimeEvent::Events);
  schema.Field("TriggerOnAbort", &NormalizedTimeEvent::TriggerOnAbort);
}

}  // namespace grimvale
