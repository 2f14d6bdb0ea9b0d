/*
 * Builds a mesh of flat-coloured triangles from a floor's edges and triangles, and draws it with
 * one shader. The mesh is made at the first Draw and kept, so the floor given to later calls isn't
 * read and an object serves a single level.
 */
#include "engine/dungeon/scenery/FloorPlan.h"

#include <numeric>

#include "engine/core/Color.h"
#include "engine/dungeon/layout/FloorShape.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/RenderView.h"

namespace engine {
namespace {

struct Vertex {
  Vec2 point;
  Color color;
};

// Vertices aren't shared between triangles, so the indices just count up from 0.
void Upload(Gpu& gpu, Geometry& geometry, const std::vector<Vertex>& vertices) {
  std::vector<uint32_t> indices(vertices.size());
  std::iota(indices.begin(), indices.end(), 0u);
  geometry.Upload(gpu, {{2}, {4}}, vertices, indices);
}

}  // namespace

REHEARSE(FloorPlan) {
  Geometry geometry;
  Upload(view.gpu, geometry, {{{0, 0}, kWhite}, {{0, 1}, kWhite}, {{1, 1}, kWhite}});
  view.Use("floor_plan");
  geometry.Draw(view.gpu);
}

void FloorPlan::Draw(const RenderView& view, const FloorShape& floor) {
  if (!geometry.IsReady()) {
    constexpr Color kFloor = Color::Hex(0x35605E), kRim = Color::Hex(0x86B4A8);
    constexpr float kRimWidth = 0.7f;
    std::vector<Vertex> vertices;
    for (const Stroke& edge : floor.edges) {
      // An edge that runs along +x gets its rim towards -y, so the edges must run with the floor
      // on their other side.
      const Vec2 along = Normalized(edge.to - edge.from), out = Vec2(along.y, -along.x) * kRimWidth;
      // The outer side is longer, to close the gap at a corner.
      const Vec2 flare = along * (kRimWidth * 0.42f), outerFrom = edge.from + out - flare, outerTo = edge.to + out + flare;
      for (const Vec2 point : {edge.from, edge.to, outerTo, edge.from, outerTo, outerFrom}) {
        vertices.push_back({point, kRim});
      }
    }
    for (const Vec2 point : floor.triangles) vertices.push_back({point, kFloor});
    Upload(view.gpu, geometry, vertices);
  }
  view.Use("floor_plan");
  geometry.Draw(view.gpu);
}

}  // namespace engine
