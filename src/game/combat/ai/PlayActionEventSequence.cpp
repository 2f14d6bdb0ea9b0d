#include "engine/animation/Animator.h"
#include "game/combat/actions/GameActorAction.h"
#include "game/combat/ai/CharacterTask.h"

namespace grimvale {

/// Starts actions one after another, each when the last reports that it is done. Being staggered fails it.
class PlayActionEventSequence : public BTCharacterAction {
 public:
  static void Describe(Schema<PlayActionEventSequence>& schema) {
    schema.Extends<BTCharacterAction>();
    schema.Field("actionModules", &PlayActionEventSequence::actionModules);
  }

 private:
  void OnStart() override {
    BTCharacterAction::OnStart();
    currentIndex = 0;
    if (!actionModules.empty() && actionModules[0]) return StartAction();
    LogError("{}is Missing Action Events", Object().name);
    currentIndex = actionModules.size();
  }

  TaskStatus OnUpdate() override {
    if (characterActor->animator->IsInState(CharacterActor::ANIMSTATE_TAKEDAMAGE)) return TaskStatus::Failure;
    return currentIndex < actionModules.size() ? TaskStatus::Running : TaskStatus::Success;
  }

  void OnEnd() override { run++; }

  void StartAction() {
    GameActorAction& action = *actionModules[currentIndex];
    // An interrupted action plays on and still reports, which must not start the next attack of a dead or stunned enemy.
    action.cachedAction = [self = Ref(this), startedIn = run] {
      if (self && self->run == startedIn && self->GetTree().IsActiveAndEnabled()) self->NextAction();
    };
    action.DoAction();
  }

  void NextAction() {
    if (++currentIndex < actionModules.size()) StartAction();
  }

  std::vector<Ref<GameActorAction>> actionModules;

  size_t currentIndex = 0;
  /// Counts the runs that have ended.
  int run = 0;
};

REGISTER_CLASS(PlayActionEventSequence);

}  // namespace grimvale
