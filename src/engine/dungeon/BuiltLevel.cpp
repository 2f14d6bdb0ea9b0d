/*
 * Stands a generated level in the scene and draws it. Raise merges the placements, has Level work
 * out shapes, colliders and spawns, then turns those into child objects under a new root. Enabling
 * sets the world's light palette and signs up for the ground and prop passes, and Draw picks what
 * a camera gets by its layers.
 */
#include "engine/dungeon/BuiltLevel.h"

#include "engine/dungeon/Level.h"
#include "engine/dungeon/scenery/FloorPlan.h"
#include "engine/dungeon/scenery/GroundPainter.h"
#include "engine/dungeon/scenery/GroundPattern.h"
#include "engine/dungeon/scenery/PropBatches.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderView.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Puts the boxes under one group child named after the layer. Each box has a holder of its own,
// because the holder's pose carries the box's centre and rotation while the collider stays at its
// origin. Shapes store half extents, hence the doubling.
void AddBoxes(GameObject& parent, const std::string& layer, std::span<const Shape> boxes) {
  GameObject& group = parent.AddChild(layer);
  for (const Shape& box : boxes) {
    GameObject& holder = group.AddChild("Box");
    holder.SetLayer(Layer::Named(layer));
    holder.SetLocalPose(box.center, box.rotation, Vec3(1));
    holder.AddComponent<BoxCollider>([&](BoxCollider& collider) { collider.SetBox(Vec3(0), box.halfExtents * 2.f); });
  }
}

}  // namespace

// Gathers what draws the level: ground and props are prepared from its scenery, and the plan is
// for cameras that see only the map.
struct BuiltLevel::Painters {
  Painters(const Level& level, const GroundPalette& palette)
      : ground(level.scenery, level.shape, palette), props(level.scenery) {}

  GroundPainter ground;
  PropBatches props;
  FloorPlan plan;
};

// Defined here, where Level and Painters are complete types, as the unique_ptr members need for
// deletion.
BuiltLevel::BuiltLevel() = default;
BuiltLevel::~BuiltLevel() = default;

BuiltLevel& BuiltLevel::Raise(GameObject& parent, LevelLayout layout, const Theme* theme,
                              const std::vector<SocketPlacement>& further, Random& random) {
  // A copy, so that the further placements never end up in the shared theme. They come after the
  // theme's own, and as placements draw from `random` in turn, their order affects the result for
  // a seed.
  Theme whole = theme ? *theme : Theme();
  whole.placements.insert(whole.placements.end(), further.begin(), further.end());
  Scene& scene = parent.GetScene();
  const auto findMesh = [&](const std::string& name) -> const Mesh* {
    const Model* model = scene.GetAssets().Find<Model>(name);
    // A missing model is logged and gives a null mesh; the placement still gets its collider,
    // paving and spawn, only without a prop.
    if (!model) LogError("A level needs the model \"{}\", and there is none", name);
    return model ? &model->GetMesh(kPropDetail) : nullptr;
  };

  GameObject& root = parent.AddChild("Level");
  BuiltLevel& built = root.AddComponent<BuiltLevel>([&](BuiltLevel& fresh) {
    fresh.ground = whole.ground;
    fresh.light = whole.light;
    fresh.level = std::make_unique<Level>(std::move(layout), whole, findMesh, random);
  });
  built.AddColliders();
  for (const auto& [original, pose] : built.level->spawns) {
    GameObject& spawned = scene.Instantiate(*original, {&root, pose.position, pose.rotation});
    // The pose's scale multiplies the original's own: an object scaled 2 with a pose scale of 1.5
    // stands at 3.
    spawned.SetLocalScale(spawned.LocalScale() * pose.scale);
  }
  return built;
}

void BuiltLevel::AddColliders() {
  AddBoxes(Object(), "Navmesh", level->colliders.floor);
  AddBoxes(Object(), "Wall", level->colliders.walls);
  AddBoxes(Object(), "Deadspace", {&level->colliders.deadspace, 1});
}

void BuiltLevel::Enabled() {
  // Without a level, which Raise supplies, there is nothing to draw and the world's palette is
  // left alone.
  if (!level) return;
  RenderWorld& world = GetScene().Get<RenderWorld>();
  world.palette = light;
  StartDrawing(world, {Pass::Ground, Pass::Props});
}

void BuiltLevel::Draw(const RenderView& view, Pass pass) {
  static const Layer mapLayer = Layer::Named("Minimap");
  if (!painters) painters = std::make_unique<Painters>(*level, ground);
  // A camera that shows the object's layer gets ground and props, and no plan even if it shows
  // "Minimap" too. For the others the plan is drawn in the ground pass alone, so it appears once
  // per picture.
  if (!view.Shows(Object().GetLayer().index)) {
    if (pass == Pass::Ground && view.Shows(mapLayer.index)) painters->plan.Draw(view, level->shape);
  } else if (pass == Pass::Ground) {
    painters->ground.Draw(view, GetScene().GetAssets().Shared<GroundPattern>().On(view.gpu));
  } else {
    painters->props.Draw(view);
  }
}

}  // namespace engine
