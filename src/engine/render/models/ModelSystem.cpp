/*
 * Draws the enabled model renderers of a scene, spread over three passes: shadows among the
 * decals, opaque models among the characters, and faded ones among the sprites. In the character
 * pass, models kept in sight are held back in a list until the others are drawn. If something may
 * cover them, their silhouettes come before the models themselves. The probe methods follow the
 * same path with flat fills in place of shading.
 */
#include "engine/render/models/ModelSystem.h"

#include "engine/render/Rehearsal.h"
#include "engine/render/RenderView.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Uploaded as it lies in memory, so the fields must keep matching the two attributes of three
// floats in DrawShadowCorners: the position, then the place together with the alpha.
struct ShadowCorner {
  Vec3 position;
  /// From -1 to 1 across the blob.
  Vec2 place;
  float alpha;
};

constexpr float kShadowAlpha = 0.55f;
/// A pale ghost, premultiplied.
const Vec4 kSilhouette{0.36f, 0.46f, 0.56f, 0.6f};
// Paints only where something nearer is already in the depth buffer, so it needs the covering
// models drawn first.
constexpr DrawState kSilhouetteState{DrawState::Blend::Premultiplied, DrawState::Depth::Behind, DrawState::Cull::Back};

// Every four corners in a row make one quad, and all blobs go out in a single draw.
void DrawShadowCorners(const RenderView& view, Geometry& shadows, const std::vector<ShadowCorner>& corners) {
  view.Use("blob_shadow");
  shadows.UploadQuads(view.gpu, {{3}, {3}}, corners);
  shadows.Draw(view.gpu);
}

}  // namespace

// The characters, scenery standing as objects, a silhouette, and the characters' shadows among the decals.
REHEARSE(Models) {
  const Mesh triangle = Rehearsals::Triangle();
  view.gpu.Set(kSolid);
  view.Use("model", "SKINNED");
  triangle.Draw(view.gpu);
  view.Use("model", "SKINNED SIGHT");
  triangle.Draw(view.gpu);
  view.gpu.Set(kSilhouetteState);
  view.Use("model", "SKINNED SILHOUETTE");
  triangle.Draw(view.gpu);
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

bool ModelSystem::IsShown(const RenderView& view, ModelRenderer& renderer) const {
  return renderer.alpha > 0 && view.Shows(renderer.Object().GetLayer().index);
}

void ModelSystem::Draw(const RenderView& view, Pass pass) {
  if (pass == Pass::Decals) return DrawShadows(view);
  // The list holds plain pointers gathered for this pass alone, so it starts empty each time.
  inSight.clear();
  bool covered = false;
  renderers.ForEach([&](ModelRenderer& renderer) {
    // Each renderer belongs to one pass by its alpha, so none is drawn twice.
    const Pass own = renderer.alpha < 1 ? Pass::Sprites : Pass::Characters;
    if (own != pass || !IsShown(view, renderer)) return;
    // Only opaque figures are held back. One that is fading is drawn with the sprites like any
    // other model, without a silhouette.
    if (pass == Pass::Characters && renderer.IsInSight()) return inSight.push_back(&renderer);
    renderer.Draw(view);
    // Scenery that is cut cannot cover the figure; what may is mostly far, and then the silhouettes are not drawn at all.
    covered = covered || (!renderer.IsCutForSight() && renderer.MayCover(view, view.sight));
  });
  DrawInSight(view, covered);
}

// The silhouettes go first: the figure's own parts, drawn after them, keep them from showing through one another.
void ModelSystem::DrawInSight(const RenderView& view, bool covered) {
  // Leaves before the colour is held, so the two HoldColor calls below stay paired. Any new return
  // between them would break that.
  if (inSight.empty()) return;
  const bool probing = view.probe == SightProbe::Together;
  if (probing) view.gpu.HoldColor(false);
  for (ModelRenderer* renderer : inSight) {
    if (!covered) break;
    if (probing) {
      renderer->DrawSilhouette(view, kSightOutlined, {DrawState::Blend::Opaque, DrawState::Depth::Behind, DrawState::Cull::Back});
    } else {
      renderer->DrawSilhouette(view, kSilhouette, kSilhouetteState);
    }
  }
  for (ModelRenderer* renderer : inSight) {
    // The probe replaces the shaded figure with a flat fill, while the depth is handled as for a
    // solid model.
    probing ? renderer->DrawSilhouette(view, kSightShown, kSolid) : renderer->Draw(view);
  }
  if (probing) view.gpu.HoldColor(true);
}

// Asks every renderer afresh instead of using the inSight list, and so takes in faded figures too.
void ModelSystem::DrawAloneForProbe(const RenderView& view) {
  renderers.ForEach([&](ModelRenderer& renderer) {
    if (IsShown(view, renderer) && renderer.IsInSight()) renderer.DrawSilhouette(view, kSightShown, kSolid);
  });
}

Sight ModelSystem::FindSight(const RenderView& view) {
  Sight found;
  renderers.ForEach([&](ModelRenderer& renderer) {
    // The first shown figure with a height wins. The test reads the renderer's own flag, not its
    // wearer's, so a worn part does not stand in for the whole figure. If none is found, the
    // result is a default Sight.
    if (found.height <= 0 && renderer.keptInSight && IsShown(view, renderer)) found = renderer.SightOf(view);
  });
  return found;
}

void ModelSystem::DrawShadows(const RenderView& view) {
  std::vector<ShadowCorner> corners;
  renderers.ForEach([&](ModelRenderer& renderer) {
    // The corners lie at -1 and 1 times this radius, so a width of 1.6 spans from -0.8 to 0.8
    // round the centre.
    const float radius = renderer.ShadowWidth() / 2;
    const Vec3 center = Flat(renderer.Position());
    if (radius <= 0 || !view.Shows(renderer.Object().GetLayer().index) || !view.frustum.Touches(center, radius)) return;
    for (const Vec2 place : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      // The shadow fades with its model: at an alpha of 0.5 it has 0.55 * 0.5 = 0.275.
      corners.push_back({center + Vec3(place.x, 0, place.y) * radius, place, kShadowAlpha * Clamp01(renderer.alpha)});
    }
  });
  if (corners.empty()) return;
  DrawShadowCorners(view, shadows, corners);
}

}  // namespace engine
