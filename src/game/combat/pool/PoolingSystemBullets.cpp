/*
 * Builds the pool's bullet launches and firing patterns. LaunchBullet takes a copy from the pool,
 * poses it and initializes it with its owner and target. The two pattern methods only compute
 * positions and rotations, and launch nothing.
 */
#include "engine/core/Random.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/bullets/Bullet.h"
#include "game/combat/pool/PoolingSystem.h"

namespace grimvale {

Bullet& PoolingSystem::LaunchBullet(const Bullet& bulletPrefab, Vec3 firePoint, Quat rotation, GameActor* owner,
                                    bool forceIgnoreTarget) {
  GameObject& object = instance->GetObjectFromPool(bulletPrefab.Object(), true);
  object.SetPosition(firePoint);
  object.SetRotation(rotation);
  // A reused copy may still hang under another parent, as the pool sets the parent only of copies
  // it has just made.
  if (object.Parent() != &instance->Object()) object.SetParent(&instance->Object());

  Bullet& bullet = *object.GetComponent<Bullet>();
  const GameActor* target = owner && !forceIgnoreTarget ? owner->Target.Get() : nullptr;
  bullet.Init(owner, target ? &target->Object() : nullptr, firePoint);
  if (owner) bullet.ShareOwner();
  return bullet;
}

std::vector<FirePointSetting> PoolingSystem::GetFireArc(Vec3 firePoint, Vec3 forwardDirection, int count, float arcAngle) {
  std::vector<FirePointSetting> slots(static_cast<size_t>(std::max(count, 0)));
  const Quat ahead = LookRotation(forwardDirection);
  for (size_t i = 0; i < slots.size(); i++) {
    // With 4 slots over 90 degrees the yaws are -45, -22.5, 0 and 22.5.
    slots[i] = {firePoint, ahead * Yaw(arcAngle / static_cast<float>(count) * static_cast<float>(i) - arcAngle * 0.5f)};
  }
  return slots;
}

std::vector<FirePointSetting> PoolingSystem::GetFirePoint_Cone(Vec3 firePoint, Vec3 forwardDirection, int count, float arcAngle,
                                                               float distanceInterval) {
  std::vector<FirePointSetting> slots(static_cast<size_t>(std::max(count, 0)));
  const Quat ahead = LookRotation(forwardDirection);
  for (size_t i = 0; i < slots.size(); i++) {
    const Vec3 direction = Yaw(Rng().Range(-arcAngle, arcAngle)) * forwardDirection;
    // Slot 0 is the fire point itself. With an interval of 2 and a forward vector of length 1,
    // slot 3 lies 6 away.
    slots[i] = {firePoint + direction * distanceInterval * static_cast<float>(i), ahead};
  }
  return slots;
}

}  // namespace grimvale
