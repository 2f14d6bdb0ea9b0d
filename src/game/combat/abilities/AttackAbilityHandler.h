#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// Gives an ability, from the attacker, whenever one attack hits. Its subclasses choose the moment and the receiver.
class AttackAbilityHandler : public Component {
 public:
  static void Describe(Schema<AttackAbilityHandler>& schema);
  void Validate(const Json& fields, Reader&) override;

  const std::string& SourceKey() const { return sourceKey; }
  /// The attack whose hits give the ability.
  const Attack* GetAttack() const { return attack.Get(); }

 protected:
  void Give(const AttackMessage& hit, GameActor* receiver);

  /// The ability's key.
  std::string sourceKey = "Default";
  Ref<Attack> attack;
};

}  // namespace grimvale
