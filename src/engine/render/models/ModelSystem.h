#pragma once

#include "engine/render/RenderWorld.h"
#include "engine/render/Sight.h"
#include "engine/render/gl/Geometry.h"

namespace engine {

class ModelRenderer;
class Scene;

/// Draws a scene's models: all their shadows in one call, then the solid ones, and the fading ones with the sprites. Those kept
/// in sight come last among the solid ones, each after its silhouette.
class ModelSystem : public Drawable {
 public:
  explicit ModelSystem(Scene& scene);

  void Draw(const RenderView& view, Pass pass) override;
  /// Where the first shown renderer that is kept in sight stands; a sight without height when there is none.
  Sight FindSight(const RenderView& view);
  /// Only those kept in sight, flat in the probe's colour.
  void DrawAloneForProbe(const RenderView& view);

  ActiveList<ModelRenderer> renderers;

 private:
  void DrawShadows(const RenderView& view);
  void DrawInSight(const RenderView& view, bool covered);
  bool IsShown(const RenderView& view, ModelRenderer& renderer) const;

  Geometry shadows;
  std::vector<ModelRenderer*> inSight;
};

}  // namespace engine
