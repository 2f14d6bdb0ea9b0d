#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// Makes an object that shows the footprint of an attack's shape, for debugging.
GameObject& CreateHitGizmo(Scene& scene, AttackCollider shape, const Placement& placement, Vec3 size, Color color);

}  // namespace grimvale
