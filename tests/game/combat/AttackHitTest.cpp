/*
 * Checks what a hit does once attacker and defender are known: which events it raises, how much
 * damage is left and what side effects follow. AttackHit() carries the whole hit out, while
 * CreateAttackMessage() is called directly where only the numbers matter. Chances are set to 2000
 * or 0 so that the outcome does not hang on a roll. Each case gets a fresh foe, because a hit
 * wears down the defender's stats.
 */
#include "game/combat/AttackFixture.h"
#include "game/combat/attacks/AttackCalculation_ProjectBase.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"

namespace grimvale {
namespace {

using AttackHitTest = AttackFixture;
using S = StringConst;

TEST_F(AttackHitTest, EachBranchRaisesItsEventsInOrder) {
  struct Case {
    Symbol stat;
    bool dashing;
    const char *events, *effect;
    int health;
  };
  const Case cases[] = {
      {S::DodgeChance, false, "gear-asked owner-asked dodged ", nullptr, 100},
      {S::DivineProtection, false, "gear-asked owner-asked hit ", "FX_DivineProtection", 100},
      {S::BlockChance, true, "gear-asked owner-asked blocked hit ", "HitFX_Block", 100},
      {S::Mana, true, "gear-asked owner-asked ", "HitFX_Evade", 100},
      {S::Shield, false, "gear-asked owner-asked before owner-before gear-before owner-after gear-after hit ", "HitFX_Shield",
       100},
      {S::Mana, false, "gear-asked owner-asked before owner-before gear-before damaged owner-after gear-after hit ",
       "HitFX_Physical", 90}};
  Gear& gear = Wear();
  Attack& attack = Owned<Attack>(R"({"Attack": {"sourceKey": "Jab"}})");
  std::string events;
  // Listeners append to one shared string, so the comparison covers the order across gear, owner,
  // attack and foe as well as which events came.
  const auto note = [&](auto& event, const char* name) { event.Subscribe(&attack, [&events, name] { events += name; }); };
  note(gear.OnBeforeAttackMessageCreated, "gear-asked "), note(attacker.OnBeforeAttackMessageCreated, "owner-asked ");
  note(gear.OnAttackBeforeHit, "gear-before "), note(attacker.OnAttackBeforeHit, "owner-before ");
  note(gear.OnAttackAfterHit, "gear-after "), note(attacker.OnAttackAfterHit, "owner-after ");
  note(attack.Attack_OnAttackBeforeHit, "before "), note(attack.AttackHitEvents, "hit ");

  for (const Case& each : cases) {
    CharacterActor& foe = Foe({0, 0, 2});
    note(foe.OnDodged, "dodged "), note(foe.OnBlock, "blocked "), note(foe.OnDamageTaken, "damaged ");
    Set(foe, each.stat, 2000);
    foe.IsDashInvincible = each.dashing;
    events.clear();
    // The message carries the full 10 even when the hit is dodged, blocked or shielded; only the
    // foe's health tells what got through.
    EXPECT_EQ(attack.AttackHit(gear, foe, {})->damage, 10);
    EXPECT_EQ(events, each.events);
    EXPECT_EQ(Health(foe), each.health) << each.events;
    if (each.effect) EXPECT_TRUE(Shows(each.effect)) << each.effect;
  }
}

TEST_F(AttackHitTest, ALandedHitShakesLeechesBurnsAndCrushes) {
  Gear& gear = Wear();
  CharacterActor& foe = Foe({0, 0, 2});
  Attack& attack = Owned<Attack>(R"({"Attack": {"sourceKey": "Jab"}})");
  Vec2 shake{0.f};
  Attack::CameraShake.Subscribe(&attack, [&](float amplitude, float seconds) { shake = {amplitude, seconds}; });
  Set(attacker, S::Health, 50), Set(attacker, S::LifeLeech, 2), Set(foe, S::Health, 96);
  // The gear's own critical chance is set high to show that it does not make the hit critical
  // while the attacker's stays at 0.
  Set(gear, S::LifeLeech, 3), Set(gear, S::FireDamage, 1), Set(gear, S::CrushingBlow, 100), Set(gear, S::CriticalChance, 2000);

  const AttackMessage hit = *attack.AttackHit(gear, foe, {});
  EXPECT_TRUE(hit.isCrushingBlow && !hit.isCritical);
  // The crushing blow takes 20 where a plain Jab takes 10.
  EXPECT_EQ(Health(foe), 96 - 20);
  // Leech adds up over wearer and gear: 50 + 2 + 3 = 55.
  EXPECT_EQ(Health(attacker), 55);
  // The row holds thousandths, so 500 and 250 arrive as 0.5 and 0.25 seconds.
  EXPECT_EQ(shake, Vec2(0.5f, 0.25f));
  EXPECT_TRUE(Shows("StatusFX_FireAttack") && !Shows("StatusFX_IceAttack"));
  RunFor(1.1f);
  EXPECT_FALSE(Shows("StatusFX_FireAttack"));
}

TEST_F(AttackHitTest, DefencesReduceTheDamageAndWearDown) {
  struct Case {
    std::vector<std::pair<Symbol, int>> stats;
    int level, damage, armor, mana;
  };
  // Each row starts from 70 attack plus the Jab's 10, so 80. A foe below the attacker's level
  // takes no more than that, while one 15 levels above takes 72.
  const Case cases[] = {{{}, 0, 80, 0, 0},
                        {{}, 16, 72, 0, 0},
                        {{{S::Armor, 200}}, 1, 40, 200, 0},
                        {{{S::Armor, 200}, {S::MaxArmor, 200}}, 1, 10, 120, 0},
                        {{{S::Armor, 50}, {S::MaxArmor, 200}}, 1, 64, 0, 0},
                        {{{S::EnergyShield, 50}, {S::Mana, 1}}, 1, 40, 0, 0},
                        {{{S::EnergyShield, 150}, {S::Mana, 200}}, 1, 0, 0, 80},
                        {{{S::DamageReduction, 150}, {S::Armor, 10}, {S::MaxArmor, 20}}, 1, 0, 10, 0}};
  Set(attacker, S::Attack, 70);
  attacker.level = 1;
  for (const Case& each : cases) {
    CharacterActor& foe = Foe({0, 0, 2});
    foe.level = each.level;
    for (const auto& [tag, value] : each.stats) Set(foe, tag, value);
    // Building the message already spends the foe's armour and mana, so it cannot serve as a mere
    // preview.
    EXPECT_EQ(Attack::CreateAttackMessage(attacker, foe, *FindRow<AttackData>("Jab"), {})->damage, each.damage);
    EXPECT_EQ(foe.Final(S::Armor), each.armor);
    EXPECT_EQ(foe.Final(S::Mana), each.mana);
  }
}

TEST_F(AttackHitTest, EachKindOfItemHasItsOwnBaseDamage) {
  using enum DamageSource::Kind;
  tables.AddRows<AttackData>(
      R"([{"Key": "Ult", "Tags": "Ultimate"}, {"Key": "Cast", "Tags": "Skill", "MinDamage": 50, "MaxDamage": 50},
                                 {"Key": "Hot", "MinDamage": 10, "DamageMultiplier": "FireDamage; IceDamage"}])");
  TetrisEquipmentData data;
  data.MinValue = 20, data.MaxValue = 21;
  TetrisEquipmentSaveData save;
  save.level = 0;
  Gear& gear = Wear();
  CharacterActor& foe = Foe({0, 0, 2});
  attacker.level = 10;
  Set(attacker, S::Attack, 200), Set(attacker, S::FireDamage, 25), Set(gear, S::IceDamage, 25);
  const auto damage = [&](DamageSource::Kind kind, const char* row) {
    gear.source = {kind, &data, &save};
    const auto message = Attack::CreateAttackMessage(gear, foe, *FindRow<AttackData>(row), {});
    // A refused message becomes -1, which no real damage in this test equals.
    return message ? message->damage : -1;
  };

  EXPECT_EQ(damage(GridPiece, "Jab"), 2 + 20 + 10);
  // Bonuses of wearer and gear add up before they multiply: 25 + 25 percent on top of 32 gives 48.
  EXPECT_EQ(damage(GridPiece, "Hot"), 48);
  EXPECT_EQ(damage(GridPiece, "Cast"), 10);
  EXPECT_THAT(damage(UniqueWeapon, "Ult"), testing::AnyOf(40, 41));
  EXPECT_EQ(damage(Pet, "Jab"), 20);
  // A pet has no base damage for an ultimate, so there is no message but one logged error.
  EXPECT_EQ(damage(Pet, "Ult"), -1);
  EXPECT_EQ(TakeErrors().size(), 1u);

  Set(attacker, S::CriticalChance, 2000), Set(attacker, S::CriticalDamage, 100);
  // Critical damage of 100 comes on top of the usual doubling, which makes three times 32.
  EXPECT_EQ(damage(GridPiece, "Jab"), 32 * 3);
  EXPECT_EQ(damage(Pet, "Jab"), 20 * 2) << "a pet has its own critical damage";
  Set(gear, S::MaxImpact, 200);
  // Maximum impact takes the upper value 21 instead of the 20 rolled above, and the certain
  // critical is dropped.
  EXPECT_EQ(damage(GridPiece, "Jab"), 2 + 21 + 10) << "maximum impact is never critical";
}

TEST_F(AttackHitTest, PointBlankFallsOffWithTheBulletsFlight) {
  // The foe stands off the bullet's northward path, so the slug flies on undisturbed while the
  // multiplier is read.
  const AttackMessage message{.attacker = &attacker, .defender = &Foe({-9, 0, 0})};
  Set(attacker, S::PointBlank, 100);
  const Bullet& bullet = Launch(BulletTemplate("Slug", "BulletProjectile", R"("acceleration": 0)"));
  EXPECT_EQ(Attack::GetPointBlankMultiplier(&bullet, message), 2);
  EXPECT_TRUE(Shows("HitFX_PointBlank"));
  Frames(12);
  EXPECT_NEAR(Attack::GetPointBlankMultiplier(&bullet, message), 0.733f, 0.01f);
  Frames(30);
  // The factor sinks from 2 through about 0.73 to 0.2, so the stat weakens distant shots as well
  // as strengthening close ones.
  EXPECT_NEAR(Attack::GetPointBlankMultiplier(&bullet, message), 0.2f, 0.001f);
}

}  // namespace
}  // namespace grimvale
