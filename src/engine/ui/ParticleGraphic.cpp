/*
 * Wraps the canvas's draw list in a batch and lets the particle system on the same object draw
 * itself into it.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(ParticleGraphic);

void ParticleGraphic::Validate(const Json& fields, Reader& reader) {
  if (!GetComponent<ParticleSystem>()) fields.Fail("it needs a ParticleSystem on the same object");
}

void ParticleGraphic::Created() {
  Graphic::Created();
  effect = GetComponent<ParticleSystem>();
  // Nothing here resets these, even when this component is disabled.
  effect->onCanvas = effect->unscaled = true;
}

void ParticleGraphic::Draw(DrawList& list, const Rect& area) {
  EffectBatch batch(list, kRight, kUp, kForward);
  if (effect) effect->DrawLocal(batch);
}

}  // namespace engine
