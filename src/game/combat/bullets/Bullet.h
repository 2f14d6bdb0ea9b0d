#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/combat/actors/IOwnerSettable.h"
#include "game/services/Engine.h"

namespace grimvale {

NAMED_ENUM(EndCondition, None, LifeTime, OnTriggerCount, BeatCount, DistanceTraveled, AttackRange, UltimateDistance, HitGround);

/// One rule by which a bullet ends.
struct EndConditions {
  static void Describe(Schema<EndConditions>& schema);

  EndCondition endCondition = EndCondition::None;
  /// Raised when this rule is met.
  Event<> endEvents;
  /// Whole seconds, hits or units, by the rule.
  int value = 0;
};

/// Something that can be sent back at whoever sent it.
class IParryable {
 public:
  virtual void OnParried(GameActor& parrier) = 0;

 protected:
  ~IParryable() = default;
};

/// A pooled object that an actor launches and that ends by its rules. Subclasses move it; an attack below it does the hitting.
class Bullet : public Component, public IParryable {
 public:
  static void Describe(Schema<Bullet>& schema);

  /// Begins a flight. Without an owner the bullet only goes back to the pool.
  void Init(GameActor* owner, GameObject* target, Vec3 spawnPos);
  /// Gives its owner to everything active in it that takes one.
  void ShareOwner();
  /// Hides the bullet, and hands it back to the pool a second later, when its end effects are over.
  void EndBullet();
  void DestroyBullet();
  void AddTriggerCount();
  /// Ends the bullet unless its owner's "PierceChance" carries it on.
  void RollPierceChance();
  void OnParried(GameActor& parrier) override;
  bool IsFlying() const { return active; }
  /// Whether it only ever goes the way that it was pointed.
  virtual bool FliesAhead() const { return false; }

  // Show the volume of `hitBox`, for debugging.
  void SpawnDebugGizmo(Color color);
  void SpawnBoxGizmo(Vec3 size, Color color);
  void SpawnSphereGizmo(float radius, Color color);

  Ref<GameActor> m_owner;
  Ref<GameObject> m_target;
  /// Its look and its attack: shown at launch and hidden at the end.
  Ref<GameObject> root;
  /// Units a second.
  float initSpeed = 10;
  /// How far it gets under the AttackRange rule.
  float attackRange = 0;
  Event<> StartEvents, EndEvents;

 protected:
  void Created() override;
  /// A kind's own part of Init.
  virtual void Launched() {}
  /// Ends the bullet when one of its rules is met.
  virtual void Process();
  void Update() override;
  void Validate(const Json& fields, Reader& reader) override;
  void MoveBy(Vec3 step) const { Object().SetPosition(Position() + step); }
  /// Where the owner stands. When he is gone the bullet ends where it is, and this gives nothing.
  const GameObject* OwnerOrEnd();

  /// Speed gained each second by a falling bullet.
  float acceleration = 0;
  float speed = 0, initTime = 0;
  /// The height of the ground for the HitGround rule.
  float castYposition = 0;
  Vec3 spawnPosition{0.f};
  bool active = false;

 private:
  struct Rider {
    Ref<Component> component;
    IOwnerSettable* settable;
  };

  bool IsMet(const EndConditions& rule) const;
  void EndBy(const EndConditions& rule);

  /// Keeps it at its owner's position.
  bool followOwner = false;
  std::vector<EndConditions> endConditions;
  /// The object whose collider the debug drawing shows.
  Ref<GameObject> hitBox;

  int triggerCount = 0;
  /// When an ended bullet goes back to the pool.
  float returnTime = kInfinity;
  Ref<GameObject> debugGizmo;
  /// Found once, so that a launch searches nothing.
  std::vector<Rider> riders;
};

}  // namespace grimvale
