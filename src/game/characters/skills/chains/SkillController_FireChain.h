#pragma once

#include "game/characters/skills/SkillControllerBase.h"
#include "game/data/tables/AbilityEnums.h"

namespace engine {
class LineEffect;
}

namespace grimvale {

class AttackDamageOverTime;

/// The parts of a burning chain.
struct FireChain {
  static void Describe(Schema<FireChain>& schema);

  /// Drawn between the two points.
  Ref<LineEffect> curvedChain;
  Ref<GameObject> startPoint, endPoint;
  Ref<AttackDamageOverTime> attackDamageOverTime;
  /// The object of the zone's box collider, which is 1 long before it is stretched.
  Ref<GameObject> hitBox;
  /// The chain moves only when `endTarget` is EquipmentOwner.
  GameActorTarget startTarget = GameActorTarget::None, endTarget = GameActorTarget::None;
};

/// Keeps a burning chain stretched from the hero's left hand to the pet that owns the skill.
class SkillController_FireChain : public SkillControllerBase {
 public:
  static void Describe(Schema<SkillController_FireChain>& schema);

 private:
  void Update() override;

  FireChain fireChain;
};

}  // namespace grimvale
