/*
 * Checks on a character and his target that answer at once with success or failure and change
 * nothing. Each reads the character afresh on every update and passes a plain condition through
 * Holds, so none of them ever reports that it is running. The two that need a target fail without
 * one.
 */
#include "engine/animation/Animator.h"
#include "game/combat/ai/CharacterTask.h"

namespace grimvale {
namespace {

TaskStatus Holds(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }

}  // namespace

class Character_IsAlert : public CharacterCondition {
  TaskStatus OnUpdate() override { return Holds(characterActor->isAlerted); }
};

class Character_IsPostureBroken : public CharacterCondition {
  TaskStatus OnUpdate() override { return Holds(characterActor->IsPostureBroken); }
};

class TargetWithinDistance : public CharacterCondition {
 public:
  static void Describe(Schema<TargetWithinDistance>& schema) {
    schema.Extends<CharacterCondition>();
    schema.Field("distance", &TargetWithinDistance::distance);
  }

 private:
  TaskStatus OnUpdate() override {
    const GameActor* target = characterActor->Target;
    // The null test must stay first, since the distance reads the target. The limit itself is
    // outside: at a distance of 5, a target 3 across and 4 up fails.
    return Holds(target && Distance(characterActor->Position(), target->Position()) < distance);
  }

  /// The target must be nearer than this, in a straight line.
  float distance = 0;
};

class TargetIsWithinAngle : public CharacterCondition {
 public:
  static void Describe(Schema<TargetIsWithinAngle>& schema) {
    schema.Extends<CharacterCondition>();
    schema.Field("minAngle", &TargetIsWithinAngle::minAngle);
    schema.Field("maxAngle", &TargetIsWithinAngle::maxAngle);
  }

 private:
  TaskStatus OnUpdate() override {
    const GameActor* target = characterActor->Target;
    if (!target) return TaskStatus::Failure;
    // The angle has no sign, so left and right count alike, and a range of 90 to 180 means the
    // rear half. It is measured from the animator's position.
    const float angle = Angle(characterActor->Object().Forward(), target->Position() - characterActor->animator->Position());
    return Holds(angle >= minAngle && angle <= maxAngle);
  }

  /// Degrees to either side of straight ahead, from 0 to 180, both ends included.
  float minAngle = 0, maxAngle = 0;
};

REGISTER_CLASS(Character_IsAlert);
REGISTER_CLASS(Character_IsPostureBroken);
REGISTER_CLASS(TargetWithinDistance);
REGISTER_CLASS(TargetIsWithinAngle);

}  // namespace grimvale
