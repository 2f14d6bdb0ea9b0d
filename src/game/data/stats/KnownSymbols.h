/*
 * Lists the texts whose symbols are known when compiling, and numbers them through Symbol::Known.
 * The symbol table interns the same KNOWN_SYMBOLS list in the same order when it is built, so an
 * enumerator's value is also the place of its text there. Both sides expand the one list, which
 * keeps them in step without a second list to maintain.
 */
#pragma once

#include "game/data/stats/Symbol.h"

// Each name here is a constant of StringConst whose text is its name.
// clang-format off
#define STAT_TAGS(X) \
  X(Health) X(MaxHealth) X(Mana) X(MaxMana) X(ManaGeneration) X(Stamina) X(MaxStamina) X(StaminaGeneration) X(Shield) \
  X(MaxShield) X(MaxEquipLoad) X(EquipLoad) X(EquipLoadReduction) X(Posture) X(MaxPosture) X(Attack) X(Damage) X(MinDamage) \
  X(MaxDamage) X(FireCount) X(WeaponDamage) X(EquipmentTier) X(Defence) X(DefenceBoost) X(SpellDamage) X(AttackRange) \
  X(AttackSpeed) X(CastSpeed) X(CriticalChance) X(CriticalDamage) X(SkillLevel) X(UltimateDamage) X(SkillDamage) \
  X(CrushingBlow) X(MaxImpact) X(ElementalResistance) X(DamageReduction) X(UniqueArmor) X(Armor) X(MaxArmor) X(EnergyShield) \
  X(MovementSpeed) X(MovementSpeedBoost) X(HealthRecovery) X(PotionRecovery) X(PotionFind) X(DodgeChance) X(BlockChance) \
  X(MapFind) X(GoldFind) X(LifeLeech) X(ChainLightningCount) X(InflationCurrencyFind) X(ExecutionThreshold) X(EquipmentDamage) \
  X(EquipmentCooldown) X(EquipmentCooldownReduction) X(EquipmentRange) X(PierceChance) X(KnockBackBonus) X(FreezeDuration) \
  X(FireDamage) X(IceDamage) X(LightningDamage) X(EliteDamage) X(FireResistance) X(IgniteDamage) X(CriticalHitResistance) \
  X(MeleeWeaponDamage) X(RangeWeaponDamage) X(MagicWeaponDamage) X(Unstoppable) X(FreezeChance) X(PickUpRadius) \
  X(PhysicalDamage) X(DivineProtection) X(IgnoreDamage) X(EmptyEquipLoad) X(MissingHealthRatio) X(PickUpRadiusEnemyCount) \
  X(IgniteEnemyCount)
// The split into lists is for reading; KNOWN_SYMBOLS joins them into one sequence. A name may
// stand in one list alone, since a repeated one would declare the same enumerator twice and not
// compile.
#define ATTRIBUTE_TAGS(X) \
  X(Vitality) X(Strength) X(Dexterity) X(Intelligence) X(Agility)
#define ATTACK_TAGS(X) \
  X(FireArms) X(Skill) X(Ultimate)
#define TRAIT_KEYS(X) \
  X(Duelist) X(Brawler) X(PickPocket) X(Acrobat) X(BattleStance) X(Simplicity) X(DeathDefiance) X(KillingSpree) \
  X(DuelistBoost) X(StoneSkin) X(StoneSkinBoost) X(ShamanBuff) X(BloodMagic) X(PointBlank) X(BloodyMess) X(FeatherPacker) \
  X(Adrenaline)
#define STATUS_KEYS(X) \
  X(Freeze) X(Frenzy) X(Poison) X(Ignite) X(Fear) X(Chill) X(Slow) X(Bleed) X(Invincible) X(OverEncumbered)
// A name added in the middle moves up the number of each name after it, so an index holds for one
// build and is no lasting id.
#define HERO_KEYS(X) \
  X(Hero_Gunslinger) X(Hero_Berserker) X(Hero_IceMage) X(Hero_Druid) X(Hero_ShieldHero) X(GunslingerUltimate) \
  X(BerserkerUltimate) X(IceMageUltimate) X(DruidUltimate) X(ShieldHeroUltimate)
// clang-format on
#define KNOWN_SYMBOLS(X) STAT_TAGS(X) ATTRIBUTE_TAGS(X) ATTACK_TAGS(X) TRAIT_KEYS(X) STATUS_KEYS(X) HERO_KEYS(X)

namespace grimvale {

#define MEMBER(name) name,
// Empty comes first to take 0, the index of a default Symbol and the one IsEmpty tests. Health is
// then 1 and MaxHealth 2.
enum class Symbol::Known : uint32_t { Empty, KNOWN_SYMBOLS(MEMBER) };
#undef MEMBER

}  // namespace grimvale
