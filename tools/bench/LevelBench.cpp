#include "bench/Budget.h"
#include "engine/assets/ShippedContent.h"
#include "engine/dungeon/DungeonGenerator.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {

using namespace engine;

MEASURE(Level) {
  Assets assets(ShippedContentRoots());
  Scene scene(assets);
  GameObject& container = scene.CreateObject("Container");
  NavMeshSurface& surface = container.AddComponent<NavMeshSurface>();
  Samples builds;
  for (const ContentFile* file : assets.files.Under("templates/DungeonGenerator")) {
    auto& generator = *scene.Instantiate(file->name).GetComponent<DungeonGenerator>();
    for (uint64_t seed = 0; seed < 10; seed++) {
      builds.TimeClock([&] {
        generator.Build(container, seed);
        surface.Bake();
      });
      container.DestroyChildren();
      scene.Step(kPhysicsStep);
    }
  }
  ReportAtMost("building a generated level, bake included: median", builds.Median(), 250, "ms");
  ReportAtMost("building a generated level, bake included: slowest", builds.Percentile(100), 250, "ms");
}

}  // namespace grimvale
