#pragma once

#include <string_view>

#include "game/services/Engine.h"

namespace grimvale {

/// An effect template that the hit pipeline shows, and for how many seconds.
struct HitEffect {
  std::string_view name;
  float seconds;
};

inline constexpr HitEffect BlockFX{"HitFX_Block", 1}, EvadeFX{"HitFX_Evade", 1}, ShieldFX{"HitFX_Shield", 1},
    PointBlankFX{"HitFX_PointBlank", 1.5f}, DivineProtectionFX{"FX_DivineProtection", 4}, FireAttackFX{"StatusFX_FireAttack", 1},
    IceAttackFX{"StatusFX_IceAttack", 1}, LightningAttackFX{"StatusFX_LightningAttack", 1};

/// Takes the effect from the pool, places it and hands it back after its time. A missing template is logged and gives nothing.
GameObject* ShowEffect(const HitEffect& effect, Vec3 position);
inline GameObject* ShowEffect(std::string_view name, Vec3 position, float seconds) {
  return ShowEffect({name, seconds}, position);
}
/// The same for a template that a field holds. An empty field shows nothing.
GameObject* ShowEffect(const GameObject* prefab, Vec3 position, float seconds);

}  // namespace grimvale
