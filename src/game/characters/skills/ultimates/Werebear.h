#pragma once

#include "game/characters/skills/ultimates/SteeredSkill.h"
#include "game/combat/actors/IOwnerSettable.h"

namespace engine {
class Animator;
}

namespace grimvale {

class Bullet;

/// Turns the hero into a stomping bear with "WerebearBoost". His share of health survives both changes, rounded down.
class Werebear : public SteeredSkill {
 public:
  static void Describe(Schema<Werebear>& schema);

 private:
  float Duration() const override { return 3; }
  float TurnSpeed() const override { return turnSpeed; }
  void Begin() override;
  void Step() override;
  void Finish() override;
  void ChangeShape(bool toBear);

  /// The bear's animator. Its object starts hidden.
  Ref<Animator> wereBear;
  /// How quickly a drag turns the bear; 1 is at once.
  float turnSpeed = 1;
};

/// Sits beside the bear's animator, whose clip calls a stomp at each footfall. List it in the weapon's `childActors`.
class WerebearAttackListener : public Component, public IOwnerSettable {
 public:
  static void Describe(Schema<WerebearAttackListener>& schema);

  void SetOwner(GameActor* actor) override;
  void Stomp1() { Stomp(*stomp1Position); }
  void Stomp2() { Stomp(*stomp2Position); }

 private:
  void Stomp(const GameObject& paw);

  /// Where the two paws land, and the template that is launched there.
  Ref<GameObject> stomp1Position, stomp2Position;
  Ref<Bullet> stompBullet;

  Ref<GameActor> owner;
};

}  // namespace grimvale
