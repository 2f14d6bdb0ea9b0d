#pragma once

#include "game/data/tables/AbilityEnums.h"
#include "game/services/Engine.h"

namespace engine {
class BoxCollider;
class LineEffect;
}  // namespace engine

namespace grimvale {

class AttackDamageOverTime;

/// A chain between two points that burns what it crosses.
struct FireChain {
  static void Describe(Schema<FireChain>& schema);

  /// What is drawn between the points.
  Ref<LineEffect> curvedChain;
  Ref<GameObject> startPoint, endPoint;
  /// The zone and its box, which is 1 on each side and is stretched along the chain.
  Ref<AttackDamageOverTime> attackDamageOverTime;
  Ref<BoxCollider> hitBox;
  /// Whom the ends are tied to.
  GameActorTarget startTarget = GameActorTarget::None, endTarget = GameActorTarget::None;
};

}  // namespace grimvale
