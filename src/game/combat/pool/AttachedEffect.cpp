#include "game/combat/pool/AttachedEffect.h"

#include "game/combat/pool/AssetManager.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {

GameObject* AttachedEffect::Show(std::string_view templateName, GameObject* anchor) {
  const GameObject* prefab = AssetManager::LoadAsset(templateName);
  if (!prefab) {
    LogError("There is no effect \"{}\"", templateName);
    return nullptr;
  }
  GameObject& effect = PoolingSystem::instance->GetObjectFromPool(*prefab, true);
  effect.SetParent(anchor);
  // Changing parents keeps the world pose, so a reused effect would carry its last wearer's size.
  effect.SetLocalPose(Vec3(0.f), kNoRotation, prefab->LocalScale());
  return &effect;
}

void AttachedEffect::Release(Ref<GameObject>& effect) {
  GameObject* shown = std::exchange(effect, nullptr);
  PoolingSystem* pool = PoolingSystem::instance;
  if (shown && pool && pool->IsActiveAndEnabled()) pool->ReturnObjectToPool(*shown, 0, true);
}

}  // namespace grimvale
