/*
 * Shows a short-lived effect at a point. The named form finds the template in the scene's assets
 * and passes it to the other form, which does the pooling.
 */
#include "game/combat/attacks/HitEffects.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {

GameObject* ShowEffect(const HitEffect& effect, Vec3 position) {
  PoolingSystem& pool = *PoolingSystem::instance;
  const GameObject* prefab = pool.GetScene().GetAssets().FindTemplate(effect.name);
  if (!prefab) {
    LogError("There is no effect \"{}\"", effect.name);
    return nullptr;
  }
  return ShowEffect(prefab, position, effect.seconds);
}

GameObject* ShowEffect(const GameObject* prefab, Vec3 position, float seconds) {
  if (!prefab) return nullptr;
  PoolingSystem& pool = *PoolingSystem::instance;
  GameObject& shown = pool.GetObjectFromPool(*prefab, true);
  shown.SetPosition(position);
  // Books the return at once with a delay, so the caller has nothing to hand back.
  pool.ReturnObjectToPool(shown, seconds, true);
  return &shown;
}

}  // namespace grimvale
