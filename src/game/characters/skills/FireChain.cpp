/*
 * Binds the names used in scene data to the members of one plain struct, so that a chain's line,
 * its two ends, its damage zone and its box can be wired up in data.
 */
#include "game/characters/skills/FireChain.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/LineEffect.h"
#include "engine/scene/Schema.h"
#include "game/combat/attacks/AttackDamageOverTime.h"

namespace grimvale {

void FireChain::Describe(Schema<FireChain>& schema) {
  schema.Field("curvedChain", &FireChain::curvedChain);
  schema.Field("startPoint", &FireChain::startPoint);
  schema.Field("endPoint", &FireChain::endPoint);
  schema.Field("attackDamageOverTime", &FireChain::attackDamageOverTime);
  schema.Field("hitBox", &FireChain::hitBox);
  schema.Field("startTarget", &FireChain::startTarget);
  schema.Field("endTarget", &FireChain::endTarget);
}

}  // namespace grimvale
