#include "engine/dungeon/scenery/PropBatches.h"

#include "engine/render/Rehearsal.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

/// The game's camera never turns, so faces that point well away from it are left out.
const Vec3 kToCamera(0, 0.82f, -0.57f);
constexpr float kLeastFacing = -0.4f;
/// The wall is darker and cooler than the floor, so that the fight stands out.
const Vec3 kGloom(0.5f, 0.58f, 0.68f);
/// How far outside the picture a batch is merged ahead of need, and how far before it is dropped again.
constexpr float kMergeMargin = 3, kKeepMargin = 20;
constexpr float kBatchSize = 4;

Int2 BatchAt(Vec2 point) { return FloorToCell(point / kBatchSize); }

Mat4 PlacementOf(const Prop& prop) {
  Mat4 shear(1);
  shear[1].z = kPropShear;
  return shear * Compose(prop.position, Yaw(prop.yaw), Vec3(prop.scale));
}

void AppendSeenFaces(Mesh& merged, const Prop& prop) {
  const Mesh& source = *prop.mesh;
  const Mat4 placement = PlacementOf(prop);
  const glm::mat3 turn = glm::mat3_cast(Yaw(prop.yaw));
  std::vector<Vec3> positions;
  positions.reserve(source.vertices.size());
  for (const MeshVertex& vertex : source.vertices) positions.emplace_back(placement * Vec4(vertex.position, 1));

  constexpr uint32_t kUnused = ~0u;
  std::vector<uint32_t> copies(positions.size(), kUnused);
  for (size_t i = 0; i < source.indices.size(); i += 3) {
    const auto corners = std::span(source.indices).subspan(i, 3);
    const Vec3 a = positions[corners[0]], normal = glm::cross(positions[corners[1]] - a, positions[corners[2]] - a);
    if (glm::dot(normal, kToCamera) < kLeastFacing * Length(normal)) continue;
    for (const uint32_t corner : corners) {
      if (copies[corner] == kUnused) {
        copies[corner] = static_cast<uint32_t>(merged.vertices.size());
        MeshVertex& vertex = merged.vertices.emplace_back(source.vertices[corner]);
        vertex.position = positions[corner];
        vertex.normal = turn * vertex.normal;
        vertex.color *= Lerp(Vec3(1), kGloom, prop.gloom * (1 - vertex.glow));
      }
      merged.indices.push_back(copies[corner]);
    }
  }
}

Mesh Merge(const std::vector<Prop>& props, std::vector<uint32_t>& starts) {
  Mesh merged;
  starts.clear();
  for (const Prop& prop : props) {
    starts.push_back(static_cast<uint32_t>(merged.indices.size()));
    AppendSeenFaces(merged, prop);
  }
  return merged;
}

bool IsWithin(const RenderView& view, const Bounds& bounds, float margin) {
  return view.frustum.Touches(Bounds{bounds.min - margin, bounds.max + margin});
}

}  // namespace

REHEARSE(Props) {
  view.gpu.Set(kSolid);
  const Mesh triangle = Rehearsals::Triangle();
  view.Use("model");
  triangle.Draw(view.gpu);
  view.Use("model", "SIGHT");
  triangle.Draw(view.gpu);
}

PropBatches::PropBatches(const Scenery& scenery) : batches(BatchAt(scenery.low), BatchAt(scenery.high)) {
  for (const Prop& prop : scenery.props) {
    Batch& batch = batches[glm::clamp(BatchAt(OnGround(prop.position)), batches.Low(), batches.High())];
    batch.props.push_back(prop);
    batch.bounds.Add(prop.mesh->bounds.Transformed(PlacementOf(prop)));
  }
}

// Near props come first, in a batch and among batches, so that the depth test spares the shading of those behind.
void PropBatches::Draw(const RenderView& view) {
  bool mayWorkAhead = true;
  batches.ForEachIn(batches.Low(), batches.High(), [&](Int2, Batch& batch) {
    if (batch.props.empty()) return;
    if (!IsWithin(view, batch.bounds, kKeepMargin)) return batch.mesh.reset();
    const bool seen = IsWithin(view, batch.bounds, 0);
    if (!batch.mesh && (seen || (mayWorkAhead && IsWithin(view, batch.bounds, kMergeMargin)))) {
      std::ranges::sort(batch.props, {}, [](const Prop& prop) { return prop.position.z; });
      batch.mesh.emplace(Merge(batch.props, batch.starts));
      mayWorkAhead = false;
    }
    if (!seen) return;
    if (view.sight.MayCut(batch.bounds, view.position)) return DrawCut(view, batch);
    view.UsePropShader();
    batch.mesh->Draw(view.gpu);
  });
}

// The props are in the order of their feet along z, nearest the camera first. Those whose feet are level with the figure's or
// behind lean away from it more steeply than it leans, and so never stand before it; those far in front are seen below it.
void PropBatches::DrawCut(const RenderView& view, const Batch& batch) {
  constexpr float kBehind = -0.2f, kReachPerHeight = 1.2f, kReach = 2;
  const float feet = view.sight.feet.z, nearest = feet - batch.bounds.max.y * kReachPerHeight - kReach;
  const auto at = [&](float z) {
    const auto prop = std::ranges::lower_bound(batch.props, z, {}, [](const Prop& each) { return each.position.z; });
    return prop == batch.props.end() ? batch.mesh->indices.size() : batch.starts[prop - batch.props.begin()];
  };
  const size_t first = at(nearest), last = std::max(first, at(feet + kBehind)), end = batch.mesh->indices.size();
  view.UsePropShader();
  batch.mesh->Draw(view.gpu, 0, first);
  view.Use("model", "SIGHT");
  batch.mesh->Draw(view.gpu, first, last - first);
  view.UsePropShader();
  batch.mesh->Draw(view.gpu, last, end - last);
}

}  // namespace engine
