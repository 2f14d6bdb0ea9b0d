#pragma once

#include <memory>

#include "engine/dungeon/Theme.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class Level;

/// A level standing in the scene, in world space. Its colliders and spawned objects are its children. Cameras that draw its
/// object's layer see ground and props; those that draw "Minimap" see a plan of the floor.
class BuiltLevel : public Component, public Drawable {
 public:
  /// Furnishes a layout with the theme's placements and then the further ones, as a new child of `parent`.
  static BuiltLevel& Raise(GameObject& parent, LevelLayout layout, const Theme* theme,
                           const std::vector<SocketPlacement>& further, Random& random);

  BuiltLevel();
  ~BuiltLevel() override;

  const Level& GetLevel() const { return *level; }
  void Draw(const RenderView& view, Pass pass) override;

 private:
  struct Painters;

  void Enabled() override;
  void Disabled() override { StopDrawing(); }
  void AddColliders();

  GroundPalette ground;
  LightPalette light;
  std::unique_ptr<Level> level;
  /// Made at the first picture, so that a run without one never pays for them.
  std::unique_ptr<Painters> painters;
};

}  // namespace engine
