/*
 * Carries an actor through its life and announces what happens to it through events. When health
 * runs out, GameActorHeathReachesZero lets listeners answer before KillGameActor removes the
 * abilities and tells both sides of the kill. Health, mana and stamina are stats of the combat
 * unit, so the methods that change them throw without one, while Final then reads 0. Enabling and
 * disabling the actor enters it in GameActorContainer and takes it out.
 */
#include "game/combat/actors/GameActor.h"

#include "engine/scene/Schema.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/stats/CombatUnitContainer.h"
#include "game/data/tables/AttackData.h"

namespace grimvale {
namespace {

constexpr int kStaminaToRecover = 5;

void HandOwner(const std::vector<Ref<GameObject>>& parts, GameActor* owner) {
  for (const Ref<GameObject>& part : parts) {
    if (auto* settable = part->GetComponent<IOwnerSettable>()) {
      settable->SetOwner(owner);
    } else {
      LogError("\"{}\" has no component that takes an owner", part->PathName());
    }
  }
}

}  // namespace

REGISTER_CLASS(GameActor);

void GameActor::Describe(Schema<GameActor>& schema) {
  schema.Field("level", &GameActor::level);
  schema.Field("owner", &GameActor::owner);
  schema.Field("siblingActors", &GameActor::siblingActors);
  schema.Field("childActors", &GameActor::childActors);
  schema.Field("CampID", &GameActor::CampID);
// The member's identifier doubles as its schema name, so renaming an event renames it in the
// schema too.
#define EVENT(name) schema.Field(#name, &GameActor::name);
  EVENT(OnGameActorInitialize)
  EVENT(OnBeforeAttackMessageCreated)
  EVENT(OnAttackBeforeHit)
  EVENT(OnAttackAfterHit)
  EVENT(OnDamageTaken)
  EVENT(OnBlock)
  EVENT(OnTakeDamage)
  EVENT(OnDash)
  EVENT(OnWarped)
  EVENT(OnGoldPickUp)
  EVENT(OnKillTarget)
  EVENT(OnKilledEvent)
  EVENT(OnHealthReachesZero)
  EVENT(OnDeathEvent)
  EVENT(OnDodged)
  EVENT(OnHeal)
  EVENT(OnHealthValueChanged)
  EVENT(OnDestroyed)
  EVENT(OnManaGenerated)
  EVENT(OnStartMoving)
  EVENT(OnStartStanding)
  EVENT(OnExhausted)
#undef EVENT
  schema.Operation("Initialize", &GameActor::Initialize);
  schema.Operation("CreateDummyCombatUnit", &GameActor::CreateDummyCombatUnit);
  schema.Operation("SetChildrenActors", &GameActor::SetChildrenActors);
  schema.Operation("SetRoot", &GameActor::SetRoot);
  schema.Operation("SetDashingState", &GameActor::SetDashingState);
  schema.Operation("RestoreHealth", &GameActor::RestoreHealth);
}

void GameActor::Initialize(int lv) {
  // Raised before the abilities go, so one that a listener gives here is removed by the next line.
  // IsDead is cleared last: if the actor was dead, KillGameActor still does nothing while end
  // functions run.
  OnGameActorInitialize.Raise();
  RemoveAllAbility();
  IsDead = false;
}

void GameActor::ClearAllFlags() {
  IsDead = isRooted = IsParrying = IsDashInvincible = IsExhausted = isPaused = IsUntouchable = IsDashing = false;
}

void GameActor::SetChildrenActors() { HandOwner(childActors, this); }
// Passes on the owner held at this moment, so the owner must be set before the call.
void GameActor::SetSiblingActors() { HandOwner(siblingActors, owner); }

Stat& GameActor::GetStat(Symbol tag) const {
  if (!combatUnit) throw std::logic_error(fmt::format("\"{}\" has no stat table", Object().name));
  return combatUnit->GetStatByTag(tag);
}

void GameActor::TakeDamage(AttackMessage* attackMessage) {
  if (!attackMessage) LogInfo("ATTACK INFO IS NULL");
  OnDamageTaken.Raise(attackMessage);
  OnTakeDamage.Raise();
}

void GameActor::GameActorHeathReachesZero(AttackMessage* attackMessage) {
  OnHealthReachesZero.Raise(attackMessage);
  if (Final(StringConst::Health) <= 0) KillGameActor(attackMessage);
}

void GameActor::KillGameActor(AttackMessage* attackMessage) {
  // The flag is set before anything else runs, so a further kill from an end function or a
  // listener below returns here. Initialize, ClearAllFlags and Revive make the actor killable
  // again.
  if (std::exchange(IsDead, true)) return;
  RemoveAllAbility();
  OnDeathEvent.Raise(attackMessage);
  // A death without a message or attack data, or by an attack that cannot proc skills, ends here:
  // OnDeathEvent has been raised, but the kill events are not.
  if (!attackMessage || !attackMessage->attackData || !attackMessage->attackData->CanProcSkills) return;
  if (GameActor* attacker = attackMessage->attacker) {
    // What a pet or a piece of equipment kills also counts for its owner, who hears of it first.
    if (attacker->owner) attacker->owner->OnKillTarget.Raise(attackMessage);
    attacker->OnKillTarget.Raise(attackMessage);
  }
  if (attackMessage->defender) attackMessage->defender->OnKilledEvent.Raise(attackMessage);
}

void GameActor::Revive(int ratio) {
  IsDead = false;
  RestoreHealth(ratio);
}

void GameActor::RestoreHealth(int ratio) {
  const float share = static_cast<float>(ratio) / 100.f;
  // Rounds up: 30 percent of 55 is 16.5 and gives 17, so a small positive ratio still leaves some
  // health.
  GetStat(StringConst::Health).SetBaseValue(CeilToInt(share * static_cast<float>(Final(StringConst::MaxHealth))));
  OnHealthValueChanged.Raise(Final(StringConst::MaxHealth));
}

void GameActor::RecoverHealth(int amount) {
  Stat& health = GetStat(StringConst::Health).AddToBaseValue(amount);
  const int reached = health.GetFinalValue(), most = Final(StringConst::MaxHealth);
  if (reached > most) health.SetBaseValue(most);
  OnHealthValueChanged.Raise(reached);
}

void GameActor::RecoverMana(int amount) {
  Stat& mana = GetStat(StringConst::Mana).AddToBaseValue(amount);
  if (const int most = Final(StringConst::MaxMana); mana.GetFinalValue() > most) mana.SetBaseValue(most);
}

void GameActor::SetMana(int amount) { GetStat(StringConst::Mana).AddToBaseValue(amount, Final(StringConst::MaxMana)); }

void GameActor::SetStamina(int amount) {
  const int stamina = GetStat(StringConst::Stamina).AddToBaseValue(amount, Final(StringConst::MaxStamina)).GetFinalValue();
  // From 0 to 4 the flag keeps its value. Spending 4 of 3 stamina gives -1 and raises OnExhausted
  // once; regaining 3 gives 2, still exhausted; 3 more give 5 and end it.
  if (stamina >= kStaminaToRecover) IsExhausted = false;
  if (stamina < 0 && !std::exchange(IsExhausted, true)) OnExhausted.Raise();
}

void GameActor::Enabled() { GameActorContainer::Register(this); }
void GameActor::Disabled() { GameActorContainer::UnRegister(this); }

void GameActor::Destroyed() {
  DiscardAbilities();
  CombatUnitContainer::Remove(combatUnit.get(), this);
  OnDeathEvent.Clear();
  OnAttackBeforeHit.Clear();
  OnHealthValueChanged.Clear();
  // Raised before its own list is cleared, as nobody would hear it otherwise. By now the abilities
  // have been discarded.
  OnDestroyed.Raise();
  OnDestroyed.Clear();
  OnWarped.Clear();
}

}  // namespace grimvale
