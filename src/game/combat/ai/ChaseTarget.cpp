#include "engine/animation/Animator.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/ai/NavmeshAgentTask.h"

namespace grimvale {

NAMED_ENUM(TargetType, Target, Hero);
NAMED_ENUM(ChaseDistance, AttackRange, Custom);

/// Runs after the target until it is within reach.
class ChaseTarget : public NavmeshAgentTask {
 public:
  static void Describe(Schema<ChaseTarget>& schema) {
    schema.Extends<NavmeshAgentTask>();
    schema.Field("targetType", &ChaseTarget::targetType);
    schema.Field("chaseDistance", &ChaseTarget::chaseDistance);
    schema.Field("customStoppingDistance", &ChaseTarget::customStoppingDistance);
    schema.Field("successOnTargetReached", &ChaseTarget::successOnTargetReached);
    schema.Field("abilityKey", &ChaseTarget::abilityKey);
    schema.Field("animationState", &ChaseTarget::animationState);
  }

 private:
  void OnStart() override {
    NavmeshAgentTask::OnStart();
    characterActor->animator->Play(animationState, 0, 0.f);
    stoppingDistance = chaseDistance == ChaseDistance::Custom ? customStoppingDistance : AttackRange();
    const GameActor* target = targetType == TargetType::Hero ? HeroPlayer::instance.Get() : characterActor->Target.Get();
    if (target && !target->IsDead) targetTransform = &target->Object();
    if (!target && targetType == TargetType::Target) targetTransform = &characterActor->Object();
    if (HasAbility()) characterActor->AddAbility(abilityKey, characterActor, characterActor);
  }

  TaskStatus Navigate() override {
    if (!targetTransform) return TaskStatus::Failure;
    const Animator& animator = *characterActor->animator;
    if (animator.IsInTransition() || !animator.IsInState(animationState)) {
      if (agent->IsOnNavMesh()) agent->SetStopped(true);
      return TaskStatus::Running;
    }
    destination = targetTransform->Position();
    if (ResumeAgent()) characterActor->MoveAgentWithDestionation(destination);
    const bool reached = successOnTargetReached && Distance(Object().Position(), destination) < stoppingDistance;
    if (!reached && !IsTimeUp()) return TaskStatus::Running;
    RemoveAbility();
    characterActor->StopAgent();
    return reached || successOnGiveUp ? TaskStatus::Success : TaskStatus::Failure;
  }

  void OnConditionalAbort() override {
    NavmeshAgentTask::OnConditionalAbort();
    RemoveAbility();
  }

  bool HasAbility() const { return abilityKey.find_first_not_of(" \t\r\n") != std::string::npos; }
  void RemoveAbility() {
    if (HasAbility()) characterActor->RemoveAbility(abilityKey);
  }

  /// The character's own target, or the player's hero.
  TargetType targetType = TargetType::Target;
  /// Whether the reach is the row's attack range or `customStoppingDistance`.
  ChaseDistance chaseDistance = ChaseDistance::AttackRange;
  float customStoppingDistance = 0;
  /// Off, it goes on following within reach.
  bool successOnTargetReached = true;
  /// An ability that the character holds while it chases.
  std::string abilityKey;
  /// It plays this state, and only walks while the animator is in it.
  std::string animationState = CharacterActor::ANIMSTATENAME_DEFAULT;

  float stoppingDistance = 0;
  Ref<GameObject> targetTransform;
};

REGISTER_CLASS(ChaseTarget);

}  // namespace grimvale
