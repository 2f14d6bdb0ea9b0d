/*
 * Runs the life of one ability. Init binds it to its actors and its trigger, DoAbility fires it,
 * Process checks condition and timer each frame, End closes a round and DestroyAbility closes it
 * for good. Listeners and functions may end or remove the ability in the middle of a call, so the
 * longer methods hold a shared pointer to it, and DoAbility tests isDestroyed again between its
 * steps.
 */
#include "game/combat/abilities/Ability.h"

#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/actors/CharacterView.h"
#include "game/combat/pool/AttachedEffect.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/Cells.h"

namespace grimvale {
namespace {

constexpr int kUnlimitedStack = 9999;

GameObject* AnchorOf(const CharacterView* view, StatusEffectPosition position) {
  if (!view || position == StatusEffectPosition::None) return nullptr;
  if (position == StatusEffectPosition::Head) return view->statusEffectHead;
  return position == StatusEffectPosition::Body ? view->statusEffectBody : view->statusEffectFeet;
}

}  // namespace

void Ability::Init(GameActor* giver, GameActor* receiver, std::shared_ptr<const AbilityRule> data,
                   const grimvale::AffixSave* affixSave) {
  if (!data) return;
  const auto self = shared_from_this();
  rule = std::move(data);
  abilityData = &rule->row;
  abilityGiver = giver;
  abilityReceiver = receiver;
  if (affixSave) AffixSave = *affixSave;
  // The targets come before the value, since ValueForTarget reads abilityTarget.
  abilityTarget = ResolveAtInit(rule->target);
  startConditionTarget = ResolveAtInit(rule->startConditionTarget);
  SubscribeToStartTrigger();
  cachedFormulatedValue = ValueForTarget();
  if (GetDuration() > 0) RefreshTimer();
  // Process tests these two triggers itself, so they need the frame step even without a timer.
  if (rule->startTrigger == Trigger::OnConditionPass || rule->startTrigger == Trigger::OnTick) SetProcessed(true);
  if (rule->startTrigger == Trigger::OnAbilityInit) DoAbility();
  Resume();
}

void Ability::DoAbility() {
  if (isDestroyed) return;
  const auto self = shared_from_this();
  SpawnStatusEffectView();
  abilityEnded = false;
  // A MaxStack of 0 leaves the count alone and a negative one caps it at 9999. With 3, a new
  // ability counts 1, 2, 3 and then stays at 3.
  if (const int most = abilityData->MaxStack) stackCount = std::min(stackCount + 1, most < 0 ? kUnlimitedStack : most);
  // Puts the ability back on the frame step if End has taken it off.
  if (rule->startTrigger == Trigger::OnTick) SetProcessed(true);
  if (abilityData->RefreshTimerOnDoAbility && GetDuration() > 0) RefreshTimer();
  // Any listener may remove it.
  if (abilityReceiver) abilityReceiver->OnDoAbility.Raise(this);
  if (!isDestroyed) OnAbilityDoFunction.Raise(this);
  if (!isDestroyed) ExecuteFunction(rule->function, abilityData->AbilityFunctionValue);
  if (rule->endTrigger == Trigger::OnDoAbility) EndAbility();
}

void Ability::Process() {
  const auto self = shared_from_this();
  if (!abilityReceiver) return DestroyAbility();
  const Time& time = abilityReceiver->GetTime();
  if (rule->condition == Condition::OnUpdate) {
    DoAbility();
  } else if (rule->condition == Condition::DeltaTime) {
    // ConditionValue is in milliseconds: 1500 lets it fire again once more than 1.5 seconds have
    // passed.
    const float interval = DynamicFunctions::RequireNumber(rule->number, abilityData->ConditionValue) / 1000.f;
    if (time.Now() > lastRecordedTime + interval) {
      lastRecordedTime = time.Now();
      DoAbility();
    }
  } else if (rule->condition == Condition::DistanceTraveled && DistanceConditionMet()) {
    DoAbility();
  }
  if (rule->startTrigger == Trigger::OnConditionPass && CheckConditionTrigger(abilityReceiver)) DoAbility();
  // The exchange is reached only when the condition holds, so the ability fires the first time
  // that it does and not again while the flag stays set.
  if (rule->startTrigger == Trigger::OnTick && CheckConditionTrigger(abilityReceiver) && !std::exchange(conditionTriggered, true))
    DoAbility();
  if (rule->endTrigger == Trigger::OnConditionFail && !CheckConditionTrigger(abilityReceiver)) EndAbility();
  // An untimed ability stays at 0 and skips this. With 0.02 s left, a frame of 0.03 s gives -0.01
  // and ends it once, as the next frame no longer finds a positive time.
  if (timeRemain > 0) {
    timeRemain -= time.delta;
    if (timeRemain <= 0 && rule->endTrigger == Trigger::OnDurationExpired) EndAbility();
  }
  OnAbilityTicking.Raise(this);
}

void Ability::End(bool runEndFunction) {
  // A second End does nothing until DoAbility has cleared the flag.
  if (isDestroyed || std::exchange(abilityEnded, true)) return;
  const auto self = shared_from_this();
  AttachedEffect::Release(clonedStatusEffect);
  stackCount = 1;
  OnAbilityEnded.Raise(this);
  // The end function still finds the stat modifier in place; it is removed only afterwards.
  if (runEndFunction) ExecuteFunction(rule->endFunction, abilityData->EndFunctionValue);
  RemoveStatModifier();
  SetProcessed(false);
}

void Ability::DestroyAbility() {
  // Set before anything is raised, so that a listener who destroys it again gets no further than
  // this line.
  if (std::exchange(isDestroyed, true)) return;
  const auto self = shared_from_this();
  stackCount = 1;
  OnAbilityDestroyed.Raise(this);
  OnAbilityDestroyed.Clear();
  UnSubscribeToStartTrigger();
  SetProcessed(false);
  AttachedEffect::Release(clonedStatusEffect);
  RemoveStatModifier();
  StopFollowingStats();
  // End leaves the animation speed as it is, so it is taken back here, from everyone who was given
  // it and not just from the present target.
  for (CharacterActor* character : std::exchange(animatedCharacters, {})) {
    if (character) character->RemoveAnimationSpeedMultiplier(cachedAnimationSpeedModifier.get());
  }
}

void Ability::Discard() {
  // Must come first: once the ability is destroyed, End returns at once and OnAbilityEnded would
  // not be raised.
  End(false);
  DestroyAbility();
}

void Ability::RefreshTimer() {
  SetProcessed(true);
  timeRemain = GetDuration();
}

void Ability::Resume() {
  distanceTraveled = 0;
  if (abilityReceiver) lastRecordedPosition = abilityReceiver->Position();
}

void Ability::SetRelativeActor(GameActor* giver, GameActor* receiver, GameActor* target) {
  abilityGiver = giver;
  abilityReceiver = receiver;
  abilityTarget = target;
}

float Ability::GetDuration() const {
  const auto unitOf = [](const GameActor* actor) { return actor ? actor->GetCombatUnit() : nullptr; };
  const GameActor* giversOwner = abilityGiver ? abilityGiver->owner.Get() : nullptr;
  return GameValue::GetDuration(unitOf(abilityGiver), unitOf(giversOwner), abilityData->Duration);
}

void Ability::SetProcessed(bool on) {
  AbilityManager* manager = AbilityManager::Instance;
  if (!manager) return;
  // For a destroyed ability a request to add turns into a removal, so a late RefreshTimer cannot
  // bring it back.
  if (on && !isDestroyed) return manager->AddAbilityToProcess(*this);
  manager->RemoveAbilityToProcess(*this);
}

void Ability::SpawnStatusEffectView() {
  // A repeated firing keeps the effect that is already shown instead of adding another.
  if (clonedStatusEffect || !abilityReceiver || IsBlank(abilityData->StatusEffectPrefabPath)) return;
  if (const CharacterActor* character = abilityReceiver->AsCharacter()) {
    GameObject* anchor = AnchorOf(character->GetCharacterView(), abilityData->GetStatusEffectPosition());
    clonedStatusEffect = AttachedEffect::Show(abilityData->StatusEffectPrefabPath, anchor);
  }
}

}  // namespace grimvale
