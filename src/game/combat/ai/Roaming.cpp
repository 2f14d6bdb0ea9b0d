#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/combat/ai/CharacterTask.h"
#include "game/combat/navigation/NavmeshUltility.h"

namespace grimvale {

/// Runs straight away from the target until its time is up.
class Flee : public TimedCharacterAction {
  void OnStart() override {
    TimedCharacterAction::OnStart();
    characterActor->animator->SetFloat(CharacterActor::anim_MOVEMENTANIMSPEED, 2);
  }

  TaskStatus OnUpdate() override {
    if (!characterActor->Target) return TaskStatus::Failure;
    if (IsTimeUp()) return TaskStatus::Success;
    characterActor->MoveInDirection(Object().Position() - characterActor->Target->Position(), 1, true);
    return TaskStatus::Running;
  }

  void OnConditionalAbort() override { characterActor->animator->SetFloat(CharacterActor::anim_MOVEMENTANIMSPEED, 1); }
};

/// Walks to a random point of a ring round the place where it first ran in this life. It never gives up.
class Wander : public BTCharacterAction {
 public:
  static void Describe(Schema<Wander>& schema) {
    schema.Extends<BTCharacterAction>();
    schema.Field("minRange", &Wander::minRange);
    schema.Field("maxRange", &Wander::maxRange);
  }

 private:
  static constexpr float kArrived = 0.2f;

  void OnStart() override {
    BTCharacterAction::OnStart();
    if (!originSpawnPoint) {
      originSpawnPoint = Object().Position();
      characterActor->OnGameActorInitialize.Subscribe(this, &Wander::ForgetOrigin);
    }
    const Vec3 point = NavmeshUltility::GenerateRandomPointAroundDonut(*originSpawnPoint, minRange, maxRange, nullptr);
    destination = NavmeshUltility::GetClosestNavMeshPoint(point, characterActor->GetAgent());
  }

  TaskStatus OnUpdate() override {
    NavMeshAgent& agent = *characterActor->GetAgent();
    if (!agent.IsOnNavMesh()) return TaskStatus::Running;
    agent.SetStopped(false);
    characterActor->MoveAgentWithDestionation(destination);
    return Distance(Object().Position(), destination) < kArrived ? TaskStatus::Success : TaskStatus::Running;
  }

  void OnEnd() override {
    characterActor->GetAgent()->ResetPath();
    characterActor->animator->SetFloat(CharacterActor::anim_y, 0);
  }

  /// A body from the pool must not walk back to where it lived before.
  void ForgetOrigin() {
    originSpawnPoint.reset();
    characterActor->OnGameActorInitialize.Unsubscribe(this, &Wander::ForgetOrigin);
  }

  /// The ring's radii.
  float minRange = 6, maxRange = 12;

  std::optional<Vec3> originSpawnPoint;
  Vec3 destination{0.f};
};

REGISTER_CLASS(Flee);
REGISTER_CLASS(Wander);

}  // namespace grimvale
