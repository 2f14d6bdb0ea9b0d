#pragma once

#include "game/combat/attacks/Attack.h"

namespace grimvale {

/// One patch of a ground effect. All the patches of a row hurt an actor once a tick between them, past every defence but armour.
class AttackGroupedDOT : public Attack {
 public:
  static void Describe(Schema<AttackGroupedDOT>& schema);

  /// Adds the foes inside the box, dead or alive, who are not in the list yet.
  void GetDefenders(std::vector<GameActor*>& defenders) const;

 private:
  void Enabled() override { StartRoutine(JoinGroup()); }
  void Disabled() override;
  void Validate(const Json& fields, Reader& reader) override;
  Routine JoinGroup();

  /// Of the box's centre, in the object's axes.
  Vec3 offset{0.f};
  /// The whole length of each side.
  Vec3 boxSize{0.f};
  /// The layers that the box looks at.
  LayerMask hurtBoxLayer;
};

}  // namespace grimvale
