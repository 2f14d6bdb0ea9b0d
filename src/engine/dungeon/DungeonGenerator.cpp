/*
 * Builds a level from described settings and a seed, and keeps a weak handle to the latest one, so
 * that Layout gives null before the first build and after that level has gone.
 */
#include "engine/dungeon/DungeonGenerator.h"

#include "engine/core/Random.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/Level.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(DungeonGenerator);

void DungeonGenerator::Describe(Schema<DungeonGenerator>& schema) {
  schema.Field("theme", &DungeonGenerator::theme);
  schema.Field("layout", &DungeonGenerator::layout);
  schema.Field("placements", &DungeonGenerator::placements);
}

BuiltLevel& DungeonGenerator::Build(GameObject& parent, uint64_t seed) {
  // One generator serves the layout first and the furnishing after it, so an extra draw in the
  // layout changes the furnishing too.
  Random random(seed);
  // An earlier level stays in the scene; only the handle moves on.
  built = &BuiltLevel::Raise(parent, GenerateLayout(layout, random), theme, placements, random);
  return *built;
}

const LevelLayout* DungeonGenerator::Layout() const { return built ? &built->GetLevel().layout : nullptr; }

}  // namespace engine
