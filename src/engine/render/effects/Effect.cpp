/*
 * Lists an effect with its scene's EffectSystem while it is enabled; the slot remembers its place
 * for removal.
 */
#include "engine/render/effects/Effect.h"

#include "engine/render/effects/EffectSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

void Effect::Enabled() { GetScene().Get<EffectSystem>().shown.Add(*this, drawSlot); }
void Effect::Disabled() { GetScene().Get<EffectSystem>().shown.Remove(drawSlot); }

}  // namespace engine
