#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/combat/actors/IOwnerSettable.h"
#include "game/combat/attacks/DamageSource.h"
#include "game/combat/stats/Actor.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/tables/AbilityEnums.h"
#include "game/services/Engine.h"

namespace grimvale {

class Ability;
class CharacterActor;
struct AffixSave;
struct AttackMessage;

/// The message is null for a death that no hit caused.
using AttackMessageEvent = Event<AttackMessage*>;
using GameActorEvent = Event<GameActor*>;
using AbilityList = std::vector<std::shared_ptr<Ability>>;

/// The abilities that an actor holds under one key, in row order.
struct AbilityGroup {
  Symbol key;
  AbilityList abilities;
  /// Its removal has begun.
  bool isLeaving = false;
};
/// In the order in which they were given.
using AbilityGroups = std::vector<std::shared_ptr<AbilityGroup>>;

/// Everything that fights or is worn in a fight: characters, equipment, pets and traps.
class GameActor : public Actor, public IOwnerSettable {
 public:
  static void Describe(Schema<GameActor>& schema);

  /// Begins a new life. Subclasses store the level.
  void Initialize(int lv) override;
  void ClearAllFlags();

  // What kind of actor it is.
  virtual CharacterActor* AsCharacter() { return nullptr; }
  virtual bool IsEnemy() const { return false; }
  virtual bool IsBoss() const { return false; }
  virtual bool IsDummy() const { return false; }
  virtual bool IsPet() const { return false; }
  virtual bool IsWeapon() const { return false; }
  virtual bool IsMeleeWeapon() const { return false; }
  /// The item that a grid piece, a unique weapon or a pet takes its damage from.
  virtual DamageSource GetDamageSource() const { return {}; }

  // Ownership
  void SetOwner(GameActor* actor) override { owner = actor; }
  /// Gives each of `childActors` this actor as its owner.
  virtual void SetChildrenActors();
  /// Gives each of `siblingActors` this actor's owner.
  void SetSiblingActors();

  // Stats
  /// Null until a subclass has made one.
  CombatUnit* GetCombatUnit() const { return combatUnit.get(); }
  /// Shares another actor's stat table, or takes over a new one.
  void SetCombatUnit(std::shared_ptr<CombatUnit> unit) { combatUnit = std::move(unit); }
  void CreateDummyCombatUnit() { combatUnit = std::make_shared<CombatUnit>(); }
  /// A stat's final value; 0 without a stat table.
  int Final(Symbol tag) const { return FinalOrZero(combatUnit.get(), tag); }
  int FinalWithOwner(Symbol tag) const { return Final(tag) + (owner ? owner->Final(tag) : 0); }
  /// Throws without a stat table.
  Stat& GetStat(Symbol tag) const;

  // Hits and death. The last three accept a missing message.
  virtual void Dodge(AttackMessage* attackMessage) { OnDodged.Raise(attackMessage); }
  virtual void Parry() {}
  virtual void TakeShieldDamage(AttackMessage* attackMessage) {}
  virtual void TakeHit(AttackMessage* attackMessage) {}
  /// Only announces it; characters also lose the health.
  virtual void TakeDamage(AttackMessage* attackMessage);
  /// Kills, unless a listener restores some health first.
  virtual void GameActorHeathReachesZero(AttackMessage* attackMessage);
  /// Once in a life.
  virtual void KillGameActor(AttackMessage* attackMessage);
  virtual void Revive(int ratio);

  // Pools
  /// Sets health to that percentage of its maximum.
  virtual void RestoreHealth(int ratio);
  virtual void RecoverHealth(int amount);
  virtual void RecoverMana(int amount);
  /// Adds the amount; mana may fall below 0.
  virtual void SetMana(int amount);
  virtual void RecoverStamina(int amount) { SetStamina(amount); }
  /// Adds the amount. Below 0 the actor is exhausted, until it has 5 again.
  void SetStamina(int amount);

  // Abilities
  /// Makes one ability for each row of the key. Giving a key that is held already stacks it instead.
  virtual void AddAbility(std::string_view key, GameActor* giver, GameActor* receiver, const AffixSave* affixSave = nullptr);
  virtual void RemoveAbility(std::string_view key);
  virtual void RemoveAllAbility();
  virtual void ApplyStatusEffect(std::string_view key, GameActor* giver, GameActor* receiver) {
    AddAbility(key, giver, receiver);
  }
  bool HasAbility(std::string_view key) const { return GetNestedAbility(key); }
  const AbilityList* GetNestedAbility(std::string_view key) const;
  const AbilityGroups& GetAbilityGroups() const { return abilityGroups; }
  /// The event that a trigger listens to, for the triggers that come with a hit.
  AttackMessageEvent* GetAttackMessageEvent(Trigger trigger);
  /// What a piece of equipment does when one of its abilities calls for it.
  virtual void PlayAbilityEquipmentActions() {}

  void SetCampID(int campID) { CampID = campID; }
  void SetTarget(GameActor* actor) { Target = actor; }
  void SetPauseState(bool b) { isPaused = b; }
  void SetDashingState(bool b) { IsDashing = b; }
  void SetPostureBreakState(bool b) { IsPostureBroken = b; }
  void SetRoot(bool b) { isRooted = b; }

  int level = 0;
  /// The hero for his equipment and pets, the summoner for a summon.
  Ref<GameActor> owner;
  /// Parts that get this actor's owner, and parts that get this actor, as their owner. Each must be an IOwnerSettable.
  std::vector<Ref<GameObject>> siblingActors, childActors;
  /// Attacks never hurt their own camp.
  int CampID = 0;
  Ref<GameActor> Target;

  Event<> OnGameActorInitialize, OnTakeDamage, OnDash, OnWarped, OnGoldPickUp, OnDestroyed;
  Event<> OnStartMoving, OnStartStanding, OnExhausted;
  /// The attacker, then the defender.
  Event<GameActor*, GameActor*> OnBeforeAttackMessageCreated;
  AttackMessageEvent OnAttackBeforeHit, OnAttackAfterHit, OnDamageTaken, OnBlock, OnDodged;
  AttackMessageEvent OnKillTarget, OnKilledEvent, OnHealthReachesZero, OnDeathEvent;
  Event<int> OnHeal, OnHealthValueChanged, OnManaGenerated;
  Event<Ability*> OnDoAbility, OnAbilityRemoved;

  bool isPaused = false, isAttacking = false, isRooted = false, isStanding = false, isMoving = false;
  bool IsDead = false, IsFeared = false, IsDashing = false, IsBlocking = false, IsParrying = false;
  bool IsDashInvincible = false, IsExhausted = false, IsDamageTakenRecently = false, IsPostureBroken = false;
  /// Targeting passes it over.
  bool IsUntouchable = false;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;

  std::shared_ptr<CombatUnit> combatUnit;

 private:
  std::shared_ptr<AbilityGroup> FindGroup(std::string_view key) const;
  void DiscardAbilities();

  AbilityGroups abilityGroups;
};

}  // namespace grimvale
