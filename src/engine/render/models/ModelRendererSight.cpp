#include "engine/render/RenderView.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/models/ModelRenderer.h"

// The parts of a model renderer that keep a figure in sight: where it stands, what may cover it, and its silhouette.
namespace engine {

bool ModelRenderer::IsCutForSight() {
  const ModelRenderer& wearer = Wearer();
  return !wearer.keptInSight && wearer.cutForSight.value_or(wearer.style != ModelStyle::Character);
}

Sight ModelRenderer::SightOf(const RenderView& view) { return SightOf(view.right); }

Sight ModelRenderer::SightOf(Vec3 cameraRight) {
  if (!mesh && model) mesh = &model->GetMesh(detail, colors);
  const GameObject& root = RootBone() ? *RootBone() : Object();
  const Vec3 scale = glm::abs(root.WorldScale());
  Sight sight{.feet = Position(), .across = cameraRight};
  if (Wearer().style == ModelStyle::Character) sight.up = AngleAxis(kTipDegrees, cameraRight) * kUp;
  if (!mesh) return sight;
  sight.halfWidth = std::max(-mesh->bounds.min.x, mesh->bounds.max.x) * scale.x;
  sight.height = mesh->bounds.max.y * scale.y;
  return sight;
}

bool ModelRenderer::MayCover(const RenderView& view, const Sight& sight) {
  // Weapons that circle the figure, and shots as small, hide too little of it to be worth a silhouette.
  constexpr float kLeastCover = 1.2f;
  if (!model) return false;
  if (!mesh) mesh = &model->GetMesh(detail, colors);
  const GameObject& rootBone = RootBone() ? *RootBone() : Object();
  if (Length(mesh->bounds.Size() * glm::abs(rootBone.WorldScale())) < kLeastCover) return false;
  const Mat4 root = Wearer().Leaning(view) * rootBone.WorldMatrix();
  const Bounds reach = Bounds::Around(mesh->bounds.Center(), Vec3(Length(mesh->bounds.Size()) * kPoseReach));
  return sight.MayCut(reach.Transformed(root), view.position);
}

void ModelRenderer::DrawSilhouette(const RenderView& view, Vec4 fill, DrawState state) {
  Shader* shader = Pose(view, "SKINNED SILHOUETTE");
  if (!shader) return;
  shader->Set("uSilhouette", fill);
  if (mirrored) state.cull = DrawState::Cull::Front;
  view.gpu.Set(state);
  mesh->Draw(view.gpu);
}

}  // namespace engine
