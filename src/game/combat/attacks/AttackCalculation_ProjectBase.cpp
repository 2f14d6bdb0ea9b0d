/*
 * Works out the damage of one hit and returns it in a message. GetAttackMessage first picks the
 * base damage by the row's tags and the kind of attacker, then multiplies in the firearm, tag,
 * critical and general bonuses, the defender's reduction and the difference in level, and last
 * passes the rest through armour and energy shield. Those last two steps lower the defender's
 * armour and mana, so the function must run once for a hit and cannot serve as a preview.
 */
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"

#include "engine/core/Random.h"
#include "game/combat/actors/GameActor.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/attacks/DamageSource.h"
#include "game/combat/bullets/Bullet.h"
#include "game/data/formulas/GameValue.h"

namespace grimvale {
namespace {

using Kind = DamageSource::Kind;

/// The damage before any bonus, and whose "CriticalDamage" multiplies it.
struct BaseDamage {
  float amount;
  // May be null when a piece has no owner; the attacker's own stats are then used.
  GameActor* criticalSource;
};

/// An actor without a stat table reads as one whose stats are all 0.
CombatUnit& UnitOf(const GameActor& actor) {
  // Shared by all actors without a table, so nothing may write to it.
  static CombatUnit blank;
  return actor.GetCombatUnit() ? *actor.GetCombatUnit() : blank;
}

float StatOf(GameActor* actor, Symbol tag) { return actor ? static_cast<float>(actor->Final(tag)) : 0.f; }
float Draw(int low, int high) { return static_cast<float>(Rng().Range(low, high)); }
float Draw(GameValue::DamageRange range) { return Draw(range.min, range.max); }
// A weapon or other owned attacker counts with its owner's level, not its own.
int RankOf(const GameActor& actor) { return actor.owner ? actor.owner->level : actor.level; }

float AttributeScaling(GameActor* wearer, const DamageSource& item) {
  return wearer ? GameValue::GetAttributeScalingDamangeMultiplier(UnitOf(*wearer), *item.data) : 1.f;
}

GameValue::DamageRange RangeOf(GameActor& attacker, const DamageSource& item) {
  return GameValue::GetMinMaxDamage(*item.data, *item.save, UnitOf(attacker));
}

BaseDamage WeaponDamage(GameActor& piece, const DamageSource& item, AttackMessage& message) {
  GameActor* wearer = piece.owner;
  const GameValue::DamageRange range = RangeOf(piece, item);
  const float roll = message.isMaxImpact ? static_cast<float>(range.max) : Draw(range);
  // The wearer's attack counts in hundredths: an attack of 500, a roll of 20 and a minimum of 10
  // make 35, and an equipment bonus of 20 raises that to 42.
  const float amount = (StatOf(wearer, StringConst::Attack) / 100.f + roll + static_cast<float>(message.attackData->MinDamage)) *
                       (1.f + StatOf(&piece, StringConst::EquipmentDamage) / 100.f);
  // Replaces the point that the caller gave, so the blow counts as coming from the wearer and not
  // from the piece.
  if (wearer) message.attackerPosition = message.attackPoint = wearer->Position();
  return {amount * AttributeScaling(wearer, item), wearer};
}

/// Nothing when the row's tags are for another kind of attacker.
std::optional<BaseDamage> RollBaseDamage(GameActor& attacker, AttackMessage& message) {
  const AttackData& row = *message.attackData;
  const DamageSource item = attacker.GetDamageSource();
  GameActor* owner = attacker.owner;
  // Tested before the skill tag, so a row with both counts as an ultimate.
  if (row.HasTag(StringConst::Ultimate)) {
    if (item.kind != Kind::UniqueWeapon) return {};
    const float roll = Draw(GameValue::GetUltimateBaseDamage(*item.data, UnitOf(attacker), owner ? owner->level : 0));
    return BaseDamage{roll * AttributeScaling(owner, item), owner};
  }
  if (row.HasTag(StringConst::Skill)) {
    if (item.kind != Kind::GridPiece) return {};
    const float roll = Draw(RangeOf(attacker, item));
    // The row's range is a percentage here: a draw of 150 on a weapon roll of 20 gives 30.
    return BaseDamage{Draw(row.MinDamage, row.MaxDamage) / 100.f * roll, owner};
  }
  if (item.kind == Kind::GridPiece) return WeaponDamage(attacker, item, message);

  message.attackPoint = attacker.Position();
  if (item.kind == Kind::Pet) {
    message.attackerPosition = message.attackPoint;
    return BaseDamage{Draw(RangeOf(attacker, item)), &attacker};
  }
  // Here the attack stat counts in full, not in hundredths as for a wearer, and the row's minimum
  // is added flat.
  return BaseDamage{StatOf(&attacker, StringConst::Attack) + static_cast<float>(row.MinDamage), &attacker};
}

float FirearmFactor(GameActor& attacker, Bullet* bullet, AttackMessage& message) {
  if (!message.attackData->HasTag(StringConst::FireArms)) return 1.f;
  GameActor* holder = attacker.IsWeapon() ? attacker.owner.Get() : &attacker;
  // Distance matters only to a holder with the ability; for others, and for a weapon without an
  // owner, the factor is 1.
  const float factor =
      holder && holder->HasAbility(StringConst::PointBlank) ? Attack::GetPointBlankMultiplier(bullet, message) : 1.f;
  if (message.attackData->KnockAway) message.bullet = bullet;
  return factor;
}

void Drain(GameActor& actor, Symbol tag, float amount) {
  Stat& stat = actor.GetStat(tag);
  // The loss is rounded up and stops at 0: a base of 10 less 2.3 leaves 7. Only the base value
  // changes.
  stat.SetBaseValue(ToInt(std::max(0.0, stat.GetBaseValue() - std::ceil(static_cast<double>(amount)))));
}

/// The damage that gets through the defender's armour, which it wears down.
float PassArmor(GameActor& defender, float damage) {
  // With 60 of 100 armour, a hit of 130 is divided by 1.3 to 100, and the tier for 0.6 intact
  // halves that to 50.
  const float passed = damage / (1.f + AttackCalculation_ProjectBase::GetDamageReductionByDefence(UnitOf(defender)));
  const float maxArmor = StatOf(&defender, StringConst::MaxArmor);
  if (maxArmor <= 0) return passed;
  // Read before the drain, so the hit that breaks the armour is still weakened by the state it
  // met.
  const float intact = StatOf(&defender, StringConst::Armor) / maxArmor;
  // The armour loses the damage that came in, not the smaller part that got through.
  Drain(defender, StringConst::Armor, damage);
  return passed * (intact > 0.75f ? 0.25f : intact > 0.5f ? 0.5f : intact > 0.25f ? 0.75f : 1.f);
}

/// Any mana at all takes the shield's whole share.
float PassEnergyShield(GameActor& defender, float damage) {
  const float share = StatOf(&defender, StringConst::EnergyShield);
  if (share <= 0 || defender.Final(StringConst::Mana) <= 0) return damage;
  // A share of 40 takes 20 from a hit of 50 and costs 20 mana, or whatever mana is left if that is
  // less.
  const float absorbed = damage * share / 100.f;
  Drain(defender, StringConst::Mana, absorbed);
  return damage - absorbed;
}

}  // namespace

std::optional<AttackMessage> AttackCalculation_ProjectBase::GetAttackMessage(GameActor& attacker, GameActor& defender,
                                                                             const AttackData& attackData, Vec3 attackPoint,
                                                                             Bullet* bullet) {
  AttackMessage message{.attacker = &attacker,
                        .defender = &defender,
                        .defenderPosition = defender.Position(),
                        .attackPoint = attackPoint,
                        .attackData = &attackData};
  const float maxImpact = StatOf(&attacker, StringConst::MaxImpact);
  // Rolled before the base damage, because WeaponDamage reads the flag to take the top of its
  // range.
  message.isMaxImpact = maxImpact > 0 && Rng().Value() < maxImpact / 100.f;

  const std::optional<BaseDamage> base = RollBaseDamage(attacker, message);
  if (!base) {
    LogError("{} cannot deal \"{}\": \"Ultimate\" rows are for unique weapons and \"Skill\" rows for grid pieces",
             attacker.Object().name, attackData.Key);
    // Nothing has been drained from the defender at this point, so a refused hit leaves him as he
    // was.
    return {};
  }
  float damage = base->amount * FirearmFactor(attacker, bullet, message);
  damage *= Attack::ApplyMutiplier(attackData.GetMultiplierTags(), attacker);
  // A hit of maximum impact is never critical as well, and the chance isn't even rolled for it.
  message.isCritical = !attackData.CannotCritical && !message.isMaxImpact && Attack::RollCriticalChance(attacker);
  if (message.isCritical) damage *= GameValue::CriticalDamage(UnitOf(base->criticalSource ? *base->criticalSource : attacker));

  damage *= 1.f + static_cast<float>(attacker.FinalWithOwner(StringConst::Damage)) / 100.f;
  // Reductions above 100 % must not turn a hit into a heal.
  damage = std::max(0.f, damage * (1.f - StatOf(&defender, StringConst::DamageReduction) / 100.f));
  const float eliteDamage = StatOf(&attacker, StringConst::EliteDamage);
  if (eliteDamage > 0 && defender.IsBoss()) damage *= 1.f + eliteDamage / 100.f;
  damage *= 1.f - GetLevelDifferenceDamageReduction(RankOf(attacker), RankOf(defender));

  // The armour goes first, and the energy shield takes its share only of what the armour let
  // through.
  damage = PassEnergyShield(defender, PassArmor(defender, damage));
  // A value that is not finite has no meaningful integer and becomes 0, as does a negative one
  // from a shield share above 100. Any fraction rounds up, so 0.1 still deals 1.
  message.damage = std::isfinite(damage) ? std::max(0, CeilToInt(damage)) : 0;
  return message;
}

float AttackCalculation_ProjectBase::GetLevelDifferenceDamageReduction(int attackerLevel, int defenderLevel) {
  // Each level the defender is ahead takes off 1 %, up to 10 %: level 5 against 12 loses 7 %. A
  // stronger attacker gains nothing.
  return 0.01f * static_cast<float>(std::clamp(defenderLevel - attackerLevel, 0, 10));
}

float AttackCalculation_ProjectBase::GetDamageReductionByDefence(CombatUnit& unit) {
  // This is no share of the damage but what the caller adds to its divisor: 100 armour gives 0.5,
  // and so two thirds of the hit pass.
  return static_cast<float>(unit.Final(StringConst::Armor)) / 200.f;
}

}  // namespace grimvale
