/*
 * Stretches a lightning arc between two positions by moving its end objects there; startPoint and
 * endPoint must both be set before SetPosition is called.
 */
#include "game/combat/attacks/ChainLightningVFX.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(ChainLightningVFX);

void ChainLightningVFX::Describe(Schema<ChainLightningVFX>& schema) {
  schema.Field("startPoint", &ChainLightningVFX::startPoint);
  schema.Field("endPoint", &ChainLightningVFX::endPoint);
}

void ChainLightningVFX::SetPosition(Vec3 startPos, Vec3 endPos) const {
  startPoint->SetPosition(startPos);
  endPoint->SetPosition(endPos);
}

}  // namespace grimvale
