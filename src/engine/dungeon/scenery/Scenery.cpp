/*
 * Adds a prop together with a shadow stamp sized from its mesh's bounds and scale.
 */
#include "engine/dungeon/scenery/Scenery.h"

#include "engine/render/Mesh.h"

namespace engine {

void Scenery::Stand(const Prop& prop, float shadow) {
  props.push_back(prop);
  if (shadow <= 0) return;
  const Vec3 size = prop.mesh->bounds.Size() * prop.scale;
  const float radius = std::min(size.x, size.z) * 0.44f;
  const Vec2 foot = OnGround(prop.position), awayFromSun(0.42f, 0.2f);
  // For a prop 2 high the shadow stretches from the foot by (0.84, 0.4).
  stamps.push_back({Stamp::Shadow, {foot, foot + awayFromSun * size.y, radius}, 0.16f + radius * 0.2f, shadow});
}

}  // namespace engine
