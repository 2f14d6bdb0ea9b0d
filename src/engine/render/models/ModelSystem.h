#pragma once

#include "engine/render/RenderWorld.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

class ModelRenderer;
class Scene;

/// Draws a scene's models: all their shadows in one call, then the solid ones, and the fading ones with the sprites.
class ModelSystem : public Drawable {
 public:
  explicit ModelSystem(Scene& scene);

  void Draw(const RenderView& view, Pass pass) override;

  ActiveList<ModelRenderer> renderers;

 private:
  void DrawShadows(const RenderView& view);

  Geometry shadows;
};

}  // namespace engine
