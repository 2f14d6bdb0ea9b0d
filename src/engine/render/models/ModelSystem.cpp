#include "engine/render/models/ModelSystem.h"

#include "engine/render/Rehearsal.h"
#include "engine/render/RenderView.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct ShadowCorner {
  Vec3 position;
  /// From -1 to 1 across the blob.
  Vec2 place;
  float alpha;
};

constexpr float kShadowAlpha = 0.55f;

void DrawShadowCorners(const RenderView& view, Geometry& shadows, const std::vector<ShadowCorner>& corners) {
  view.Use("blob_shadow");
  shadows.UploadQuads(view.gpu, {{3}, {3}}, corners);
  shadows.Draw(view.gpu);
}

}  // namespace

// The characters, and their shadows among the decals.
REHEARSE(Models) {
  view.gpu.Set(kSolid);
  view.Use("model", "SKINNED");
  Rehearsals::Triangle().Draw(view.gpu);
  view.gpu.Set(kOverlay);
  Geometry shadows;
  std::vector<ShadowCorner> corners;
  for (const Vec2 place : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    corners.push_back({Vec3(place.x, 0, place.y), place, 1});
  }
  DrawShadowCorners(view, shadows, corners);
}

ModelSystem::ModelSystem(Scene& scene) {
  StartDrawing(scene.Get<RenderWorld>(), {Pass::Decals, Pass::Characters, Pass::Sprites});
}

void ModelSystem::Draw(const RenderView& view, Pass pass) {
  if (pass == Pass::Decals) return DrawShadows(view);
  renderers.ForEach([&](ModelRenderer& renderer) {
    const Pass own = renderer.alpha < 1 ? Pass::Sprites : Pass::Characters;
    if (own == pass && renderer.alpha > 0 && view.Shows(renderer.Object().GetLayer().index)) renderer.Draw(view);
  });
}

void ModelSystem::DrawShadows(const RenderView& view) {
  std::vector<ShadowCorner> corners;
  renderers.ForEach([&](ModelRenderer& renderer) {
    const float radius = renderer.ShadowWidth() / 2;
    const Vec3 center = Flat(renderer.Position());
    if (radius <= 0 || !view.Shows(renderer.Object().GetLayer().index) || !view.frustum.Touches(center, radius)) return;
    for (const Vec2 place : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      corners.push_back({center + Vec3(place.x, 0, place.y) * radius, place, kShadowAlpha * Clamp01(renderer.alpha)});
    }
  });
  if (corners.empty()) return;
  DrawShadowCorners(view, shadows, corners);
}

}  // namespace engine
