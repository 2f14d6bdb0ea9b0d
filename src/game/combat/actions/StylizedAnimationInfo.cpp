/*
 * Ties each setting of a skill animation's phases to a string key in the schema, which takes a
 * pointer to the member and so works for whichever instance is being handled. The keys are
 * separate literals: renaming a member leaves its key as it was.
 */
#include "game/combat/actions/StylizedAnimationInfo.h"

#include "engine/scene/Schema.h"

namespace grimvale {

void StylizedAnimationInfo::Describe(Schema<StylizedAnimationInfo>& schema) {
  schema.Field("stateName", &StylizedAnimationInfo::stateName);
  schema.Field("layer", &StylizedAnimationInfo::layer);
  schema.Field("transitionDuration", &StylizedAnimationInfo::transitionDuration);
  schema.Field("startOffset", &StylizedAnimationInfo::startOffset);
  schema.Field("anticipationDuration", &StylizedAnimationInfo::anticipationDuration);
  schema.Field("anticipationPoint", &StylizedAnimationInfo::anticipationPoint);
  schema.Field("actionPoint", &StylizedAnimationInfo::actionPoint);
  schema.Field("followThroughDuration", &StylizedAnimationInfo::followThroughDuration);
  schema.Field("followThroughPoint", &StylizedAnimationInfo::followThroughPoint);
  schema.Field("endPoint", &StylizedAnimationInfo::endPoint);
  schema.Field("slowAmount", &StylizedAnimationInfo::slowAmount);
}

}  // namespace grimvale
