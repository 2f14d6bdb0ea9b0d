#pragma once

#include "engine/core/Random.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/render/sprites/DrawListPainter.h"

namespace engine {

class Effect;
class ParticleSystem;
class Scene;

/// Advances a scene's particles, and draws all its effects in one batch for the ground and one for the rest.
class EffectSystem : public Tracked, public Drawable {
 public:
  explicit EffectSystem(Scene& scene);

  void Draw(const RenderView& view, Pass pass) override;

  ActiveList<Effect> shown;
  ActiveList<ParticleSystem> playing;
  /// Seeds every particle effect. Its own seed is fixed, so effects take nothing from the game's source of chance.
  Random random{1};

 private:
  Atlas atlas;
  DrawList list{atlas};
  DrawListPainter painter;
};

}  // namespace engine
