/*
 * Subscribes to the haptic events of attacks and dropped items, and plays each as a platform
 * preset of matching strength.
 */
#include "game/services/device/HapticManager.h"

#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/combat/attacks/Attack.h"
#include "game/data/tables/AttackData.h"
#include "game/progression/drops/DropItem.h"
#include "game/services/device/HapticPreference.h"

namespace grimvale {

REGISTER_CLASS(HapticManager);

void HapticManager::Enabled() {
  Listen(Attack::AttackHaptic, &HapticManager::PlayHaptic);
  Listen(DropItem::DropItemHaptic, &HapticManager::PlayHaptic);
}

void HapticManager::PlayHaptic(HapticType type) {
  // The preference is read on each call, so a changed switch applies from the next jolt.
  if (type == HapticType::None || !HapticPreference::AreHapticsEnabled()) return;
  using enum HapticPreset;
  // Any type that is neither Light nor Medium gets the heavy preset.
  GetScene().Get<Haptics>().Play(type == HapticType::Light    ? LightImpact
                                 : type == HapticType::Medium ? MediumImpact
                                                              : HeavyImpact);
}

}  // namespace grimvale
