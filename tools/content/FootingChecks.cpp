#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/DungeonGenerator.h"
#include "engine/dungeon/Level.h"
#include "engine/dungeon/scenery/Dressing.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Mesh.h"
#include "engine/render/models/Model.h"
#include "engine/scene/Scene.h"

namespace grimvale {
namespace {

/// The hero's body between his knees and his waist (`kWalkerWaist`), and how close to ground that he walks it comes: his capsule
/// is 0.45 wide on a mesh baked for 0.5, less a graze of 0.2.
constexpr float kKnee = 0.7f, kSunk = 0.25f;

/// The name of the model that a prop is made of.
std::string NameOf(Assets& assets, const Mesh* mesh) {
  for (const ContentFile* file : assets.files.Under("models")) {
    const Model* model = assets.Find<Model>(file->Stem());
    if (model && &model->GetMesh(kPropDetail) == mesh) return file->Stem();
  }
  return "a model";
}

/// Each prop higher than the hero's waist that his body can walk into, named with where it stands.
void CheckLevel(Scene& scene, const ContentFile& file, GameObject& ground, const BuiltLevel& built) {
  ground.GetComponent<NavMeshSurface>()->Bake();
  Navigation& navigation = scene.Get<Navigation>();
  const Level& level = built.GetLevel();
  for (const Prop& prop : level.scenery.props) {
    if (prop.mesh->bounds.max.y * prop.scale <= kWalkerWaist) continue;
    const Quat turn = Yaw(prop.yaw);
    const bool walkedInto = std::ranges::any_of(prop.mesh->vertices, [&](const MeshVertex& vertex) {
      const Vec3 at = built.Object().TransformPoint(prop.position + turn * (vertex.position * prop.scale));
      return !vertex.ink && at.y > kKnee && at.y < kWalkerWaist && navigation.SamplePosition(Flat(at), kSunk);
    });
    if (!walkedInto) continue;
    LogError(
        "{}: the hero walks into {} at ({:.1f}, {:.1f}); give its placement a \"solid\" that holds it, or stand it off the floor",
        file.path, NameOf(scene.GetAssets(), prop.mesh), prop.position.x, prop.position.z);
  }
}

}  // namespace

// The hero must never stand inside scenery: what rises above his waist is either held off by a solid post or stands behind the
// rim of the floor, where the walls keep him. Every hand-built level is checked, and every theme's levels from two seeds.
CONTENT_CHECK(Footing) {
  Assets& assets = scene.GetAssets();
  for (const char* folder : {"templates/world/homes", "templates/world/rooms", "templates/DungeonGenerator"}) {
    for (const ContentFile* file : assets.files.Under(folder)) {
      if (file->ReadJson().Find("abstract")) continue;
      for (const int seed : {1, 2}) {
        GameObject& ground = scene.CreateObject("Ground");
        ground.AddComponent<NavMeshSurface>();
        GameObject& level = scene.Instantiate(file->name, {&ground});
        if (auto* generator = level.GetComponent<DungeonGenerator>()) generator->Build(level, seed);
        const bool generated = level.GetComponent<DungeonGenerator>();
        if (const auto* built = level.GetComponentInChildren<BuiltLevel>()) CheckLevel(scene, *file, ground, *built);
        ground.Destroy();
        scene.Step(kPhysicsStep);
        if (!generated) break;
      }
    }
  }
}

}  // namespace grimvale
