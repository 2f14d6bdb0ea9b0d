/*
 * Registers HurtBox and exposes its actor link to the schema.
 */
#include "game/combat/actors/HurtBox.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(HurtBox);

void HurtBox::Describe(Schema<HurtBox>& schema) { schema.Field("gameActor", &HurtBox::gameActor); }

}  // namespace grimvale
