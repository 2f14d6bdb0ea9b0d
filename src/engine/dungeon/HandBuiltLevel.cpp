#include "engine/core/Random.h"
#include "engine/dungeon/BuiltLevel.h"
#include "engine/dungeon/layout/HandBuiltLayout.h"
#include "engine/scene/Schema.h"

namespace engine {

/// Gives a template the ground, walls and dressing of a theme, round rooms that are written by hand.
class HandBuiltLevel : public Component {
 public:
  static void Describe(Schema<HandBuiltLevel>& schema) {
    schema.Field("theme", &HandBuiltLevel::theme);
    schema.Field("layout", &HandBuiltLevel::layout);
    schema.Field("placements", &HandBuiltLevel::placements);
    schema.Field("seed", &HandBuiltLevel::seed);
  }

 private:
  void Created() override {
    Random random(static_cast<uint64_t>(seed));
    BuiltLevel::Raise(Object(), layout.Build(), theme, placements, random);
  }

  const Theme* theme = nullptr;
  HandBuiltLayout layout;
  /// Props and paving besides the theme's own.
  std::vector<SocketPlacement> placements;
  /// Another number strews the dressing differently.
  int seed = 1;
};

REGISTER_CLASS(HandBuiltLevel);

}  // namespace engine
