#include "game/combat/attacks/HitGizmos.h"

#include "engine/render/effects/WorldSprite.h"

namespace grimvale {

GameObject& CreateHitGizmo(Scene& scene, AttackCollider shape, const Placement& placement, Vec3 size, Color color) {
  GameObject& gizmo = scene.Instantiate(shape == AttackCollider::Box ? "HitGizmo_Box" : "HitGizmo_Sphere", placement);
  gizmo.SetLocalScale(size);
  gizmo.GetComponent<WorldSprite>()->color = color;
  return gizmo;
}

}  // namespace grimvale
