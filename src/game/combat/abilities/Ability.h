#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/combat/abilities/AbilityRule.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/data/saves/AffixSave.h"

namespace grimvale {

class Ability;
class CharacterActor;
class StatModifier;
struct AnimationSpeedModifier;

using AbilityEvent = Event<Ability*>;

/// One row of an ability at work: it listens to a trigger, tests a condition, fires a function and ends, any number of times.
/// It must be held by a shared_ptr, since what it does may take it from its holder.
class Ability : public Tracked, public std::enable_shared_from_this<Ability> {
 public:
  void Init(GameActor* giver, GameActor* receiver, std::shared_ptr<const AbilityRule> data, const grimvale::AffixSave* affixSave);
  void DoAbility();
  /// It stays subscribed, and fires again at its next trigger.
  void EndAbility() { End(true); }
  /// It never fires again, and leaves no modifier or effect behind.
  void DestroyAbility();
  /// Ends and destroys it without its end function, for a holder who is being destroyed.
  void Discard();
  /// The step of one frame.
  void Process();
  void RefreshTimer();
  /// Restarts the distance count.
  void Resume();
  void SetRelativeActor(GameActor* giver, GameActor* receiver, GameActor* target);

  bool PassCondition(GameActor* checkTarget);
  /// Its own condition, or with RequireAllConditions those of all the giver's rows of its key.
  bool CheckConditionTrigger(GameActor* checkTarget);
  bool DistanceConditionMet();
  void ExecuteFunction(DynamicFunctionType function, const std::string& functionValue);
  void SetStatModifier();
  void RemoveStatModifier();

  Symbol GetKey() const { return rule->key; }
  /// In seconds, with the giver's stats.
  float GetDuration() const;

  const AbilityData* abilityData = nullptr;
  Ref<GameActor> abilityGiver, abilityReceiver;
  /// Whom its function acts on, and whose event starts it.
  Ref<GameActor> abilityTarget, startConditionTarget;
  /// Those that its last count condition found.
  std::vector<Ref<GameActor>> CountCheckGameActors;
  int stackCount = 0;
  /// The row's value as it was at Init, and what its modifier applies now.
  int cachedFormulatedValue = 0, abilityBuffValue = 0;
  float timeRemain = 0;
  bool abilityEnded = false;
  AbilityEvent OnAbilityDoFunction, OnAbilityTicking, OnAbilityEnded, OnAbilityDestroyed;

 private:
  friend class AbilityManager;

  void SubscribeToStartTrigger();
  void UnSubscribeToStartTrigger();
  void AttackMessageCheck(AttackMessage* attackMessage);
  void AttackDefenderHandler(GameActor* attacker, GameActor* defender);
  void DoAbilityHandle();
  GameActor* ResolveAtInit(GameActorTarget kind) const;
  GameActor* ResolveForHit(GameActorTarget kind, GameActor* attacker, GameActor* defender) const;
  /// A copy of the giver's abilities of this key.
  std::vector<std::shared_ptr<Ability>> GiversGroup() const;

  void End(bool runEndFunction);
  void SetProcessed(bool on);
  void SpawnStatusEffectView();
  bool TestCondition(GameActor* checkTarget);
  int ValueForTarget() const;
  bool TargetIsFallenDefender() const;
  void DealDamage(const std::string& attackKey);
  void Flee();
  void Revive();
  void SetAnimSpeed(float percent);
  void StopFollowingStats();

  std::shared_ptr<const AbilityRule> rule;
  std::optional<grimvale::AffixSave> AffixSave;
  /// The hit that last fired it.
  std::optional<AttackMessage> cachedAttackMessage;
  std::shared_ptr<StatModifier> statModifier;
  std::shared_ptr<AnimationSpeedModifier> cachedAnimationSpeedModifier;
  /// Those who were given that modifier.
  std::vector<Ref<CharacterActor>> animatedCharacters;
  Ref<GameObject> clonedStatusEffect;
  Vec3 lastRecordedPosition{0.f};
  float distanceTraveled = 0, lastRecordedTime = 0;
  bool conditionTriggered = false, isProcessed = false, isDestroyed = false;
};

}  // namespace grimvale
