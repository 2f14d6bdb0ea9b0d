/*
 * Advances the playing particle systems in the Particles phase, and draws the shown effects twice
 * for each view: those on the ground in the Decals pass, the others among the sprites. Each time
 * the list is emptied, filled through an EffectBatch and painted in one go.
 */
#include "engine/render/effects/EffectSystem.h"

#include "engine/render/RenderView.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

EffectSystem::EffectSystem(Scene& scene) {
  scene.On(Phase::Particles).Subscribe(this, [this, &time = scene.time] {
    playing.ForEach([&](ParticleSystem& effect) { effect.Advance(effect.unscaled ? time.unscaledDelta : time.delta); });
  });
  StartDrawing(scene.Get<RenderWorld>(), {Pass::Decals, Pass::Sprites});
}

void EffectSystem::Draw(const RenderView& view, Pass pass) {
  // About what the play camera shows across its width; it only chooses the sprites' resolution.
  constexpr float kUnitsAcross = 13;
  constexpr float kLift = 0.5f;
  const bool ground = pass == Pass::Decals;
  atlas.Trim();
  // Pixels per world unit: a viewport 1300 wide gives 100.
  list.Reset(static_cast<float>(view.gpu.CurrentDestination().viewport.size.x) / kUnitsAcross);
  EffectBatch batch(list, view.right, view.up, view.forward, kLift);
  shown.ForEach([&](const Effect& effect) {
    // Layers are checked here for all effects; the frustum is left to each effect.
    if (view.Shows(effect.Object().GetLayer().index)) effect.Draw(batch, view.frustum, ground);
  });
  painter.Paint(view.gpu, list, view.viewProjection, ground ? kOverlay : kTranslucent);
}

}  // namespace engine
