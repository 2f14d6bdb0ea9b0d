#pragma once

#include "engine/behavior/BehaviorTask.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/scene/Schema.h"
#include "game/combat/actors/CharacterActor.h"

namespace grimvale {

/// What a character stores in its trees under CharacterActor::KEY_SHAREDCHARACTERKEY.
using SharedCharacterActor = Ref<CharacterActor>;

/// A leaf that drives one character.
template <class Leaf>
class CharacterTask : public Leaf {
 public:
  static void Describe(Schema<CharacterTask>& schema) { schema.Field("characterActor", &CharacterTask::characterActor); }

 protected:
  void OnStart() override {
    if (characterActor) return;
    BehaviorTree& tree = this->GetTree();
    if (const auto* shared = tree.FindVariable<SharedCharacterActor>(CharacterActor::KEY_SHAREDCHARACTERKEY))
      characterActor = *shared;
  }

  /// Unless given, the tree's shared one.
  Ref<CharacterActor> characterActor;
};

using CharacterCondition = CharacterTask<BehaviorCondition>;
using BTCharacterAction = CharacterTask<BehaviorTask>;

/// An action that may be given a limit on its time.
class TimedCharacterAction : public BTCharacterAction {
 public:
  static void Describe(Schema<TimedCharacterAction>& schema) {
    schema.Extends<BTCharacterAction>();
    schema.Field("giveUpTime", &TimedCharacterAction::giveUpTime);
  }

 protected:
  void OnStart() override {
    BTCharacterAction::OnStart();
    startTime = Now();
  }
  bool IsTimeUp() const { return giveUpTime > 0 && Now() - startTime > giveUpTime; }

 private:
  /// In game seconds; 0 or less is never.
  float giveUpTime = -1;
  float startTime = 0;
};

}  // namespace grimvale
