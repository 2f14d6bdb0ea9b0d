#pragma once

#include "engine/dungeon/Theme.h"
#include "engine/dungeon/layout/LayoutGenerator.h"
#include "engine/scene/Component.h"

namespace engine {

class BuiltLevel;

/// Builds a level from a theme and a seed.
class DungeonGenerator : public Component {
 public:
  static void Describe(Schema<DungeonGenerator>& schema);

  /// Builds under `parent`, at once and without fail.
  BuiltLevel& Build(GameObject& parent, uint64_t seed);
  /// The tiles and rooms of the last build; nothing once that level is gone.
  const LevelLayout* Layout() const;

 private:
  const Theme* theme = nullptr;
  LayoutSettings layout;
  /// What is placed besides the theme's own: markers, spawn points, treasure.
  std::vector<SocketPlacement> placements;
  Ref<BuiltLevel> built;
};

}  // namespace engine
