#pragma once

#include "engine/core/Enum.h"

namespace grimvale {

/// The moment at which an ability starts or ends.
NAMED_ENUM(Trigger, None, OnAbilityInit, OnDoAbility, OnTick, OnDamageTaken, OnDoAttack, OnBeforeAttackMessageCreated,
           OnAttackBeforeHit, OnAttackAfterHit, OnKillTarget, OnAbilityGiven, OnGivenAbilityRemoved, OnDestroy, OnDurationExpired,
           OnDodged, OnConditionPass, OnConditionFail, OnBlock, OnDeath, OnHealthReachesZero, OnGoldPickUp, OnStartMoving,
           OnStartStanding);

/// What an ability tests before it acts.
NAMED_ENUM(Condition, None, DistanceTraveled, DeltaTime, OnUpdate, GameActorHasAbility, RollChance, AttackHasTag,
           GameActorCountCheck, RollAgainstStats, ExecutionCheck, IsCriticalHit);

/// What an ability does.
NAMED_ENUM(DynamicFunctionType, None, SetStatModifier, SetAnimSpeed, SpawnBullet, TakeDamage, Flee, GiveAbility, Revive,
           ApplyStatusEffect, RecoverMana, RecoverHealth, EquipmentAction, KillGameActor, RemoveStatModifier,
           RemoveAnimationSpeedModifier, RemoveAbility, DestroySpawnedBullet, DebugMessage);

/// Whom an ability or an affix means.
NAMED_ENUM(GameActorTarget, None, Equipment, EquipmentOwner, Self, AbilityGiver, AbilityReceiver, Attacker, Defender);

/// Where on a character a status is shown.
NAMED_ENUM(StatusEffectPosition, None, Head, Body, Feet);

}  // namespace grimvale
