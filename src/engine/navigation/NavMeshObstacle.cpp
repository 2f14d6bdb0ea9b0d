/*
 * Lists a box with the scene's navigation while enabled, and raises a flag there whenever the box
 * may have changed.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(NavMeshObstacle);

void NavMeshObstacle::Describe(Schema<NavMeshObstacle>& schema) {
  schema.Field("center", &NavMeshObstacle::center);
  schema.Field("size", &NavMeshObstacle::size);
}

Shape NavMeshObstacle::WorldShape() const {
  // Shape::Box takes half sides: a size of 2 at a world scale of 3 gives 3.
  return Shape::Box(Object().TransformPoint(center), size * Object().WorldScale() * 0.5f, Object().Rotation());
}

void NavMeshObstacle::Enabled() {
  GetScene().Get<Navigation>().obstacles.Add(*this, slot);
  Moved();
}

void NavMeshObstacle::Disabled() {
  GetScene().Get<Navigation>().obstacles.Remove(slot);
  Moved();
}

// Nothing is baked here. The next QueryFor lowers the flag, so many moves before it cost one
// update.
void NavMeshObstacle::Moved() { GetScene().Get<Navigation>().obstaclesChanged = true; }

}  // namespace engine
