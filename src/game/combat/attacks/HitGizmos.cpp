/*
 * Creates the debug object for an attack's shape, scaled to its size and tinted.
 */
#include "game/combat/attacks/HitGizmos.h"

#include "engine/render/effects/WorldSprite.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

GameObject& CreateHitGizmo(Scene& scene, AttackCollider shape, const Placement& placement, Vec3 size, Color color) {
  // Every shape other than Box gets the sphere. The chosen template must carry a WorldSprite.
  GameObject& gizmo = scene.Instantiate(shape == AttackCollider::Box ? named::HitGizmo_Box : named::HitGizmo_Sphere, placement);
  gizmo.SetLocalScale(size);
  gizmo.GetComponent<WorldSprite>()->color = color;
  return gizmo;
}

}  // namespace grimvale
