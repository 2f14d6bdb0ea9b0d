#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRoster.h"
#include "game/combat/bullets/FirePointSetting.h"

namespace grimvale {

class Bullet;
class GameActor;

/// Reuses the short-lived objects of a fight. A copy is free for as long as it is inactive.
class PoolingSystem : public Component {
 public:
  static void Describe(Schema<PoolingSystem>& schema);

  /// An active copy of the template. A reused one is neither placed nor reset.
  GameObject& GetObjectFromPool(const GameObject& prefab, bool childOfPoolingSystem);
  /// Frees the object after that much game time; at 0, inside the call.
  void ReturnObjectToPool(GameObject& go, float time, bool childOfPoolingSystem);
  /// Destroys every pooled object, in use or free.
  void ClearPool();
  void DestroyObjectFromPool(GameObject* go);

  /// Takes a bullet from the pool, places it and sends it off at its owner's target.
  static Bullet& LaunchBullet(const Bullet& bulletPrefab, Vec3 firePoint, Quat rotation, GameActor* owner,
                              bool forceIgnoreTarget);
  /// A fan that begins at minus half the angle and stops one step short of plus half.
  static std::vector<FirePointSetting> GetFireArc(Vec3 firePoint, Vec3 forwardDirection, int count, float arcAngle);
  /// Slots ever further out, each up to the whole angle to either side, all facing ahead.
  static std::vector<FirePointSetting> GetFirePoint_Cone(Vec3 firePoint, Vec3 forwardDirection, int count, float arcAngle,
                                                         float distanceInterval);

  static inline Ref<PoolingSystem> instance;

 private:
  /// An object that is freed once its timer has reached its time.
  struct Return {
    Ref<GameObject> go;
    float time, timer;
    bool childOfPoolingSystem;
    uint64_t askedInFrame;
  };

  void Created() override { instance = this; }
  /// One routine serves all returns, so that a return allocates nothing.
  Routine DeactivateObjectWithDelay();
  void Deactivate(GameObject* go, bool childOfPoolingSystem);

  /// When off, nothing is reused.
  bool usePooling = true;
  /// Each template's copies, oldest first. The copies stay where they are when the map grows.
  std::unordered_map<Ref<const GameObject>, ObjectRoster> poolDictionary;
  std::vector<Return> returns;
  RoutineHandle countdown;
};

}  // namespace grimvale
