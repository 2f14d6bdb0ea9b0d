#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/ai/CharacterTask.h"

namespace grimvale {
namespace {

/// Positive when the turn is clockwise, seen from above.
float SignedAngle(Vec3 from, Vec3 to) { return glm::cross(from, to).y < 0 ? -Angle(from, to) : Angle(from, to); }

}  // namespace

/// Turns on the spot toward the target, until it faces it or its time is up. Being staggered fails it.
class RotateTowardsTarget : public TimedCharacterAction {
 public:
  static void Describe(Schema<RotateTowardsTarget>& schema) {
    schema.Extends<TimedCharacterAction>();
    schema.Field("rotateSpeed", &RotateTowardsTarget::rotateSpeed);
    schema.Field("angle", &RotateTowardsTarget::angle);
    schema.Field("rotateTransformOverride", &RotateTowardsTarget::rotateTransformOverride);
  }

 private:
  /// The error at which the sidestep is blended in fully.
  static constexpr float kFullBlendAngle = 15.f;

  TaskStatus OnUpdate() override {
    Animator& animator = *characterActor->animator;
    if (animator.IsInState(CharacterActor::ANIMSTATE_TAKEDAMAGE)) return TaskStatus::Failure;
    if (!characterActor->Target) return TaskStatus::Running;
    if (CharacterActor::GetMovementSpeed(characterActor->GetCombatUnit()) > 0) {
      const float error = Turn(Flat(characterActor->Target->Position() - characterActor->Position()));
      animator.SetFloat(CharacterActor::anim_x, std::clamp(error / kFullBlendAngle, -1.f, 1.f));
      if (std::abs(error) < angle) return TaskStatus::Success;
    }
    return IsTimeUp() ? TaskStatus::Success : TaskStatus::Running;
  }

  /// Gives the angle that the character had left before this turn, or that the override has left after it.
  float Turn(Vec3 toTarget) {
    GameObject& turned = rotateTransformOverride ? *rotateTransformOverride : characterActor->Object();
    const Vec3 before = turned.Forward();
    turned.SetRotation(RotateTowards(turned.Rotation(), LookRotation(toTarget), rotateSpeed * DeltaTime()));
    return SignedAngle(rotateTransformOverride ? turned.Forward() : before, toTarget);
  }

  /// Degrees a second.
  float rotateSpeed = 100;
  /// It succeeds within this many degrees; at 0, only when its time is up.
  float angle = 0;
  /// Turned in place of the character: a turret or a torso.
  Ref<GameObject> rotateTransformOverride;
};

/// Feeds the angle to the target into "x", so that the root motion of a blend of turning clips does the turning.
class RootMotionRotateTowards : public TimedCharacterAction {
 public:
  static void Describe(Schema<RootMotionRotateTowards>& schema) {
    schema.Extends<TimedCharacterAction>();
    schema.Field("agent", &RootMotionRotateTowards::agent);
  }

 private:
  void OnStart() override {
    TimedCharacterAction::OnStart();
    if (!agent) agent = characterActor->GetAgent();
  }

  TaskStatus OnUpdate() override {
    if (!characterActor->Target) return TaskStatus::Failure;
    const Vec3 target = characterActor->Target->Position();
    agent->SetDestination(target);
    characterActor->animator->SetFloat(CharacterActor::anim_x,
                                       SignedAngle(agent->Object().Forward(), Flat(target - agent->Position())));
    characterActor->animator->SetFloat(CharacterActor::anim_y, 0);
    return IsTimeUp() ? TaskStatus::Success : TaskStatus::Running;
  }

  /// Unless given, the character's.
  Ref<NavMeshAgent> agent;
};

REGISTER_CLASS(RotateTowardsTarget);
REGISTER_CLASS(RootMotionRotateTowards);

}  // namespace grimvale
