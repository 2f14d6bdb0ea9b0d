#include "engine/dungeon/scenery/Dressing.h"

#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/dungeon/layout/FloorShape.h"
#include "engine/dungeon/scenery/Scenery.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Which parts of the ground are spoken for.
class Occupancy {
 public:
  explicit Occupancy(const Scenery& scenery) : cells(CellAt(scenery.low), CellAt(scenery.high)) {}

  bool IsFree(Vec2 point) const { return cells.Contains(CellAt(point)) && !cells[CellAt(point)]; }
  void Take(const Stroke& stroke) {
    cells.ForEachIn(CellAt(stroke.Low()), CellAt(stroke.High()), [&](Int2 cell, uint8_t& taken) {
      if (!taken && stroke.DistanceTo((Vec2(cell) + 0.5f) / kCellsPerUnit) < 0) taken = 1;
    });
  }

 private:
  static constexpr float kCellsPerUnit = 3;
  static Int2 CellAt(Vec2 point) { return FloorToCell(point * kCellsPerUnit); }

  Grid<uint8_t> cells;
};

/// How far from its foot a model reaches, up to a walker's waist, at a scale of 1.
class Footings {
 public:
  float Of(const Mesh& mesh) {
    const auto [known, fresh] = reaches.try_emplace(&mesh, 0.f);
    if (fresh) {
      for (const MeshVertex& vertex : mesh.vertices) {
        if (!vertex.ink && vertex.position.y < kWalkerWaist)
          known->second = std::max(known->second, Length(Vec2(vertex.position.x, vertex.position.z)));
      }
    }
    return known->second;
  }

 private:
  std::unordered_map<const Mesh*, float> reaches;
};

// A prop whose foot reached over the rim would stand on ground that is walked, and a walker would go into it. Behind the rim the
// walls keep him off it. Lower ones, tufts and pebbles, he may wade through.
bool StandsOnTheFloor(const Prop& prop, float footing, const FloorShape& floor) {
  return prop.mesh->bounds.max.y * prop.scale > kWalkerWaist && floor.Depth(OnGround(prop.position)) < footing * prop.scale;
}

// The camera's pitch and the shear together draw a prop's top over ground this far behind its foot.
bool HidesFloor(const Prop& prop, const FloorShape& floor) {
  constexpr float kHarmlessHeight = 1.5f, kReachPerHeight = 0.7f + kPropShear;
  const float height = prop.mesh->bounds.max.y * prop.scale;
  const auto covers = [&](float share) {
    return floor.Depth(OnGround(prop.position) + Vec2(0, height * share * kReachPerHeight)) < -0.9f;
  };
  return height > kHarmlessHeight && (covers(1) || covers(0.6f));
}

}  // namespace

void Dress(Scenery& scenery, const FloorShape& floor, const std::vector<DressingLayer>& layers, const MeshFinder& findMesh,
           Random& random) {
  Occupancy taken(scenery);
  Footings footings;
  for (const Stroke& clearing : scenery.clearings) taken.Take(clearing);
  for (const DressingLayer& layer : layers) {
    std::vector<const Mesh*> meshes;
    for (const std::string& model : layer.models) {
      if (const Mesh* mesh = findMesh(model)) meshes.push_back(mesh);
    }
    if (meshes.empty()) continue;

    Occupancy crowded(scenery);
    const float step = std::clamp(layer.spacing / 2, 0.5f, 1.5f);
    ForEachCell(FloorToCell(scenery.low / step), FloorToCell(scenery.high / step), [&](Int2 cell) {
      const Vec2 point = (Vec2(cell) + Vec2{random.Value(), random.Value()}) * step;
      if (!crowded.IsFree(point) || !taken.IsFree(point)) return;
      const float depth = floor.Depth(point);
      if (depth < layer.depth.x || depth > layer.depth.y) return;
      const Prop prop{meshes[random.Index(meshes.size())], InWorld(point), 180 + random.Range(-layer.turn, layer.turn),
                      random.Range(layer.scale.x, layer.scale.y),
                      Clamp01(glm::smoothstep(-0.3f, 3.5f, depth) * random.Range(0.7f, 1.15f))};
      if (StandsOnTheFloor(prop, footings.Of(*prop.mesh), floor) || HidesFloor(prop, floor)) return;
      scenery.Stand(prop, layer.shadow);
      crowded.Take({point, point, layer.spacing});
      taken.Take({point, point, prop.mesh->bounds.Size().x * prop.scale * 0.35f});
    });
  }
}

}  // namespace engine
