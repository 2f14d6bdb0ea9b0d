#pragma once

#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// A zone that hits a foe as he enters its trigger, and everyone inside once for each tick of its row.
class AttackDamageOverTime : public Attack {
 public:
  static void Describe(Schema<AttackDamageOverTime>& schema);

  /// Switching it off also forgets who is inside.
  void SetActive(bool on);
  void AddGameActorToTarget(GameActor& gameActor);
  void RemoveGameActorFromTarget(GameActor& gameActor);

  /// While false it hits nobody, but still notes who enters.
  bool IsActive = true;
  /// The bullet that it rides on, if any.
  Ref<Bullet> cachedBullet;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Update() override;
  void Disabled() override;
  void Validate(const Json& fields, Reader& reader) override;
  void RemoveGameActor(const AttackMessage* attackMessage);
  bool Lists(const Ref<GameActor>& actor) const;

  std::vector<Ref<GameActor>> targets;
  /// The targets as a tick began; kept so that ticks allocate nothing.
  std::vector<Ref<GameActor>> ticking;
  float lastAttackedTime = 0;
};

}  // namespace grimvale
