/*
 * Carries out what an ability does when it fires or ends. ExecuteFunction picks the action, which
 * mostly goes through the methods of abilityTarget and is skipped when an actor it needs is gone.
 * The stat modifier and the animation speed modifier last beyond the call, so the ability keeps
 * hold of both, to update them at a later firing and to take them back.
 */
#include <span>

#include "game/combat/abilities/Ability.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/combat/actors/CharacterActor.h"
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

constexpr float kFleeSpeed = 1.5f;

/// The receiver's stats that an ability's modifier keeps in step with.
std::span<const Symbol> FollowedStats(Symbol key) {
  static constexpr Symbol load[] = {StringConst::MaxEquipLoad, StringConst::EquipLoad};
  static constexpr Symbol mana[] = {StringConst::Mana}, health[] = {StringConst::Health};
  if (key == StringConst::FeatherPacker) return load;
  if (key == StringConst::Simplicity) return mana;
  if (key == StringConst::Adrenaline) return health;
  // Abilities of other keys follow no stat, so theirs is not updated by a stat change.
  return {};
}

}  // namespace

void Ability::ExecuteFunction(DynamicFunctionType function, const std::string& functionValue) {
  using Type = DynamicFunctionType;
  GameActor* target = abilityTarget;
  switch (function) {
    case Type::SetStatModifier: return SetStatModifier();
    // Unsubscribing belongs to it: a change in a followed stat would otherwise call
    // SetStatModifier, which creates and attaches a new modifier.
    case Type::RemoveStatModifier: RemoveStatModifier(); return StopFollowingStats();
    case Type::SetAnimSpeed:
      if (target) SetAnimSpeed(DynamicFunctions::RequireNumber(ParseFloat(functionValue), functionValue));
      return;
    case Type::RemoveAnimationSpeedModifier:
      if (CharacterActor* character = abilityReceiver ? abilityReceiver->AsCharacter() : nullptr)
        character->RemoveAnimationSpeedMultiplier(cachedAnimationSpeedModifier.get());
      return;
    case Type::TakeDamage: return DealDamage(functionValue);
    case Type::Flee: return Flee();
    case Type::Revive: return Revive();
    case Type::GiveAbility:
      if (target && !TargetIsFallenDefender()) target->AddAbility(functionValue, abilityGiver, target);
      return;
    case Type::ApplyStatusEffect:
      if (target && abilityReceiver && !TargetIsFallenDefender())
        target->ApplyStatusEffect(abilityData->AbilityFunctionValue, abilityReceiver, target);
      return;
    case Type::RecoverMana:
      // Worked out anew at each firing, and kept in place of the value from Init.
      if (target) target->RecoverMana(cachedFormulatedValue = ValueForTarget());
      return;
    case Type::RecoverHealth:
      if (target) target->RecoverHealth(cachedFormulatedValue = ValueForTarget());
      return;
    case Type::EquipmentAction:
      if (abilityGiver) DynamicFunctions::DoEquipmentAction(*abilityGiver);
      return;
    case Type::KillGameActor:
      // A copy, since the death may fire this ability again with another hit.
      if (auto hit = cachedAttackMessage; target) target->KillGameActor(hit ? &*hit : nullptr);
      return;
    case Type::RemoveAbility:
      // A blank value stands for the ability's own key, so this call may take the ability from its
      // holder.
      if (abilityReceiver) abilityReceiver->RemoveAbility(IsBlank(functionValue) ? abilityData->Key : functionValue);
      return;
    // These have no effect here.
    case Type::None:
    case Type::SpawnBullet:
    case Type::DestroySpawnedBullet:
    case Type::DebugMessage: return;
  }
}

int Ability::ValueForTarget() const {
  return AbilityManager::GetAbilityValue(*rule, abilityTarget, AffixSave ? &*AffixSave : nullptr);
}

// Callers must have tested abilityTarget, which is dereferenced here. Only a dead Defender is held
// back; for other kinds of target, death makes no difference.
bool Ability::TargetIsFallenDefender() const { return rule->target == GameActorTarget::Defender && abilityTarget->IsDead; }

void Ability::DealDamage(const std::string& attackKey) {
  if (!abilityGiver || !abilityReceiver || !abilityTarget) return;
  const AttackData* row = FindRow<AttackData>(attackKey);
  if (!row) return LogError("The ability {} deals the unknown attack {}", rule->key, attackKey);
  // The hit is worked out between giver and receiver, but abilityTarget takes the damage, and that
  // may be someone else.
  auto message = AttackCalculation_ProjectBase::GetAttackMessage(*abilityGiver, *abilityReceiver, *row, abilityGiver->Position());
  if (message) abilityTarget->TakeDamage(&*message);
}

void Ability::Flee() {
  if (!abilityGiver || !abilityReceiver || !abilityTarget) return;
  // The receiver is the one who moves, along the line from giver to target. With the giver at (0,
  // 0, 0) and the target at (3, 0, 4) the direction is (0.6, 0, 0.8); if he is the target himself,
  // he runs straight away from the giver.
  if (CharacterActor* character = abilityReceiver->AsCharacter())
    character->MoveAgent(Normalized(abilityTarget->Position() - abilityGiver->Position()), kFleeSpeed, true);
}

void Ability::Revive() {
  if (!abilityTarget) return;
  const auto player = PlayerSaveData::GetPlayerSaveData();
  // The test also sets the flag, and it is saved before the revival, so a player whose flag is
  // already set is not revived again.
  if (!player || std::exchange(player->DeathDefianceUsed, true)) return;
  SaveHandler::Instance()->Set(player);
  // A value of 20 with 2 stacks revives with 40.
  abilityTarget->Revive(ValueForTarget() * stackCount);
}

void Ability::SetAnimSpeed(float percent) {
  // DestroyAbility has already taken the modifier back from its characters, and one added after
  // that would stay on.
  if (isDestroyed) return;
  // One object serves all firings, and removal finds it by its address, so a new percent is
  // written into it instead of into another.
  if (!cachedAnimationSpeedModifier) cachedAnimationSpeedModifier = std::make_shared<AnimationSpeedModifier>();
  cachedAnimationSpeedModifier->value = percent;
  const Ref<CharacterActor> character = abilityTarget->AsCharacter();
  if (!character) return;
  character->AddAnimationSpeedMultiplier(cachedAnimationSpeedModifier);
  // Lists a character once however often the ability fires, for DestroyAbility to visit.
  if (std::ranges::count(animatedCharacters, character) == 0) animatedCharacters.push_back(character);
}

void Ability::SetStatModifier() {
  if (isDestroyed || !abilityReceiver || !abilityTarget) return;
  const auto self = shared_from_this();
  const std::span<const Symbol> followed = FollowedStats(rule->key);
  // Only the first call creates the modifier and subscribes to the followed stats. Later ones,
  // from a firing or a stat change, attach the same modifier with a new value.
  if (!statModifier) {
    statModifier = StatModifier::Create();
    for (const Symbol tag : followed) abilityReceiver->GetStat(tag).OnValueChanged.SubscribeOnce(this, &Ability::SetStatModifier);
  }
  // Held locally, because a listener of the event below may end the ability and so clear the
  // member.
  const std::shared_ptr<StatModifier> modifier = statModifier;
  // A value of 5 at 3 stacks applies 15.
  abilityBuffValue = cachedFormulatedValue * stackCount;
  // These keys replace that product with a value worked out now for the receiver, in which the
  // stacks are not multiplied.
  if (!followed.empty() || rule->key == StringConst::GoldFind) {
    abilityBuffValue = AbilityManager::GetAbilityValue(*rule, abilityReceiver);
  }
  // Without a timer nothing else would bring the new value to its card.
  OnAbilityTicking.Raise(this);
  modifier->AttachToCombatUnit(abilityTarget->GetCombatUnit(), rule->statTag, abilityBuffValue,
                               GameValue::GetCalculationType(abilityData->CalculationType));
  // A listener has ended the ability meanwhile.
  if (modifier != statModifier) modifier->RemoveFromCombatUnit();
}

void Ability::RemoveStatModifier() {
  // The member is emptied first, so a repeated call finds nothing to remove.
  if (const auto modifier = std::exchange(statModifier, nullptr)) modifier->RemoveFromCombatUnit();
}

void Ability::StopFollowingStats() {
  if (!abilityReceiver || !abilityReceiver->GetCombatUnit()) return;
  for (const Symbol tag : FollowedStats(rule->key)) abilityReceiver->GetStat(tag).UnRegister(this, &Ability::SetStatModifier);
}

}  // namespace grimvale
