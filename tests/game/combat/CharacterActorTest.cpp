/*
 * Checks how a fighter moves, dashes, takes hits, dies, heals and spends his pools. Hit() and
 * Dash() shorten the two calls used again and again, and the fixture's row lets a test choose what
 * kind of hit it is. Movement runs either on the navigation mesh or, during a dash, off it, and
 * each way out of a dash must put him back. Events are gathered in lists, because what listeners
 * hear can differ from the resulting stat.
 */
#include "engine/render/models/ModelRenderer.h"
#include "game/combat/actors/GameActorContainer.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/data/tables/AttackData.h"
#include "support/ArenaFixture.h"

namespace grimvale {
namespace {

using testing::ElementsAre;

struct CharacterActorTest : ArenaFixture {
  // The message points at the fixture's row, fighter and foe, so later changes to the row also
  // apply to a message already made.
  AttackMessage Hit(int damage) { return {.damage = damage, .attacker = &foe, .defender = &fighter, .attackData = &row}; }
  bool Dash(Vec3 to, bool mindGaps = false) {
    // Returns whether the dash was accepted; the callback counts arrivals separately, since an
    // accepted dash need not arrive.
    return fighter.HandleTweenMovement(to - fighter.Position(), to, 0.5f, Ease::Linear, mindGaps, [this] { arrivals++; });
  }
  int Health() const { return fighter.Final(StringConst::Health); }

  CharacterActor &fighter = Fighter(Vec3(0)), &foe = Fighter({0, 0, -3});
  AttackData row;
  int arrivals = 0;
};

TEST_F(CharacterActorTest, WalksAtItsStatsSpeedUnlessRooted) {
  const auto walk = [&](Vec3 drag) {
    for (int i = 0; i < 30; i++) {
      Frames(1);
      fighter.MoveAgent(drag, 1, true);
    }
    return fighter.Position();
  };
  // Height is dropped and the length does not count, so the long, tilted drag still gives two
  // units in 30 frames.
  EXPECT_THAT(walk({0, 30, 20}), IsNear(Vec3(0, 0, 2), 0.01f)) << "a drag that is pitched with the camera";
  fighter.GetStat(StringConst::MovementSpeedBoost).SetBaseValue(50);
  // A boost of 50 percent turns two units into three, and the animation speeds up by the same 1.5.
  EXPECT_THAT(walk(-kRight), IsNear(Vec3(-3, 0, 2), 0.01f));
  EXPECT_THAT(fighter.Object().Forward(), IsNear(-kRight, 0.01f));
  EXPECT_FLOAT_EQ(fighter.animator->GetFloat("MovementAnimSpeed"), 1.5f);
  fighter.SetRoot(true);
  EXPECT_THAT(walk(kRight), IsNear(Vec3(-3, 0, 2), 0.01f));
  fighter.SetRoot(false);
  fighter.GetStat(StringConst::MovementSpeedBoost).SetBaseValue(-150);
  // A boost of -150 would make the speed negative; he stands still instead of walking backwards.
  EXPECT_THAT(walk(kRight), IsNear(Vec3(-3, 0, 2), 0.01f));
}

TEST_F(CharacterActorTest, ADashEndsAtItsGoalOrBeforeAWall) {
  // The second dash goes to where he already stands and must still arrive once. The third aims at
  // 10, is stopped by the wall near 4 and counts as an arrival too.
  for (const auto& [goal, end] : {std::pair(Vec3(-6, 0, 0), Vec3(-6, 0, 0)), {{-6, 0, 0}, {-6, 0, 0}}, {{10, 0, 0}, {4, 0, 0}}}) {
    arrivals = 0;
    ASSERT_TRUE(Dash(goal));
    // The agent is off the mesh during the dash, so that it does not pull him back to the ground
    // it knows.
    EXPECT_FALSE(fighter.GetAgent()->IsOnNavMesh());
    RunFor(0.6f);
    EXPECT_THAT(fighter.Position(), IsNear(end, 0.3f));
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(fighter.GetAgent()->IsOnNavMesh());
  }
}

TEST_F(CharacterActorTest, ARefusedOrKilledDashNeverArrives) {
  yard.FindChild("Gate")->SetActive(true);
  fighter.WarpTo({0, 0, 10});
  // Refused only because it minds gaps; the plain dashes in these tests do not ask for that.
  EXPECT_FALSE(Dash({10, 0, 10}, true));
  EXPECT_FALSE(Dash(Vec3(std::nanf(""))));
  EXPECT_THAT(TakeErrors(), ElementsAre("DESTINATION IS NAN"));
  Dash({-10, 0, 10});
  RunFor(0.25f);
  fighter.KillDash();
  RunFor(1);
  // Half of the 0.5 seconds at a linear pace covers half of the ten units, and killing the dash
  // leaves him there.
  EXPECT_THAT(fighter.Position(), IsNear(Vec3(-5, 0, 10), 0.4f));
  EXPECT_TRUE(fighter.GetAgent()->IsOnNavMesh());
  EXPECT_EQ(arrivals, 0);
}

TEST_F(CharacterActorTest, DiesOnceUnlessAListenerSavesItAndComesBackWhole) {
  std::vector<std::string> heard;
  foe.owner = &Fighter({-9, 0, 0});
  foe.owner->OnKillTarget.Subscribe([&] { heard.push_back("owner"); });
  foe.OnKillTarget.Subscribe([&] { heard.push_back("killer"); });
  fighter.OnDeathEvent.Subscribe([&] { heard.push_back("death"); });
  // Health is restored inside the event, before death is decided, so he lives on with 10 percent.
  fighter.OnHealthReachesZero.Subscribe([&] { fighter.RestoreHealth(10); });
  row.CanProcSkills = true;
  AttackMessage hit = Hit(100);
  fighter.TakeDamage(&hit);
  EXPECT_EQ(Health(), 10);
  fighter.OnHealthReachesZero.Clear();
  fighter.TakeDamage(&hit);
  // He is already dead, so this hit raises no second death and no second kill.
  fighter.TakeDamage(&hit);
  // The victim's death is told first, then the killer's owner, and the killer last.
  EXPECT_THAT(heard, ElementsAre("death", "owner", "killer"));

  fighter.ForceDestroy();
  // ForceDestroy() takes him off the shared list, which keeps the order in which the others were
  // made.
  EXPECT_THAT(GameActorContainer::AllGameActors, ElementsAre(&foe, foe.owner.Get()));
  fighter.Initialize(2);
  fighter.WarpTo({-4, 0, 0});
  EXPECT_EQ(Health(), 100);
  hit.attacker = nullptr;
  fighter.TakeDamage(&hit);
  // The last entry was "killer", so "death" at the end shows a new death with no kill credited to
  // anyone.
  EXPECT_EQ(heard.back(), "death");
}

TEST_F(CharacterActorTest, HealingIsBoundedButAnnouncesWhatWasAsked) {
  std::vector<int> healed;
  fighter.OnHeal.Subscribe([&](int amount) { healed.push_back(amount); });
  // SetHealth() adds its argument, so this leaves 90 and not -10.
  fighter.SetHealth(-10);
  fighter.Heal(50);
  fighter.Heal(-5);
  EXPECT_EQ(Health(), 100);
  // Healing from 90 by 50 fills only 10 but announces 50, and a negative amount changes and
  // announces nothing.
  EXPECT_THAT(healed, ElementsAre(50));
}

TEST_F(CharacterActorTest, PoolsFillToTheirMaximaAndStaminaReturnsAtFive) {
  std::vector<int> announced;
  fighter.OnHealthValueChanged.Subscribe([&](int value) { announced.push_back(value); });
  fighter.GetStat(StringConst::MaxHealth).SetBaseValue(333);
  fighter.RestoreHealth(50);
  // RestoreHealth() takes a percentage of the maximum and rounds: half of 333 is 166.5, which
  // gives 167.
  EXPECT_EQ(Health(), 167);
  fighter.GetStat(StringConst::MaxHealth).SetBaseValue(100);
  fighter.GetStat(StringConst::Health).SetBaseValue(90);
  fighter.RecoverHealth(50);
  EXPECT_EQ(Health(), 100);
  // The announced numbers are not the resulting health: 90 + 50 is told as 140 although the pool
  // stops at 100.
  EXPECT_THAT(announced, ElementsAre(333, 140));

  fighter.GetStat(StringConst::MaxMana).SetBaseValue(300);
  fighter.GetStat(StringConst::Mana).SetBaseValue(10);
  fighter.SetMana(-30);
  // SetMana() adds too and has no lower bound, while RecoverMana() stops at the maximum.
  EXPECT_EQ(fighter.Final(StringConst::Mana), -20);
  fighter.RecoverMana(500);
  EXPECT_EQ(fighter.Final(StringConst::Mana), 300);

  int exhausted = 0;
  fighter.OnExhausted.Subscribe([&] { exhausted++; });
  fighter.GetStat(StringConst::MaxStamina).SetBaseValue(10);
  fighter.GetStat(StringConst::Stamina).SetBaseValue(3);
  std::vector<bool> states;
  for (const int step : {-4, -1, 6, 1}) {
    fighter.SetStamina(step);
    states.push_back(fighter.IsExhausted);
  }
  // Stamina runs 3, -1, -2, 4, 5. Exhaustion starts below zero and lifts only at 5, so 4 is not
  // enough.
  EXPECT_THAT(states, ElementsAre(true, true, true, false));
  // The event marks the change of state, so the second step down does not raise it again.
  EXPECT_EQ(exhausted, 1);
}

TEST_F(CharacterActorTest, AKnockBackEndsByItselfAndAPullWhenRemoved) {
  row.Knockback = 30;
  row.KnockAway = true;
  AttackMessage hit = Hit(1);
  fighter.TakeHit(&hit);
  RunFor(0.4f);
  const Vec3 rest = fighter.Position();
  // The foe stands to the south, so knocking away means north.
  EXPECT_THAT(rest, IsNear(Vec3(0, 0, 2), 0.3f));
  foe.GetStat(StringConst::KnockBackBonus).SetBaseValue(-100);
  fighter.TakeHit(&hit);
  RunFor(0.4f);
  // A bonus of -100 percent cancels the push completely, hence the exact comparison.
  EXPECT_EQ(fighter.Position(), rest);

  const auto pull = std::make_shared<ExternalForce>(ExternalForce{.pullPoint = {100, 0, 2}, .power = 10});
  fighter.AddExternalNavmeshForce(pull);
  RunFor(2);
  EXPECT_NEAR(fighter.Position().x, 4, 0.3f) << "held by the wall";
  // The force is found by its address, so whoever adds one must keep the pointer to end it.
  fighter.RemoveExternamlNavmeshForce(pull.get());
  RunFor(1);
  EXPECT_EQ(fighter.GetAgent()->Velocity(), Vec3(0));
}

TEST_F(CharacterActorTest, SpeedModifiersMultiplyAndAHitStopPasses) {
  const auto half = std::make_shared<AnimationSpeedModifier>(50);
  // The same modifier added twice counts once: 0.5 * 3 = 1.5, where counting it twice would give
  // 0.75.
  for (const auto& modifier : {half, half, std::make_shared<AnimationSpeedModifier>(300)})
    fighter.AddAnimationSpeedMultiplier(modifier);
  fighter.AnimationPause();
  RunFor(0.25f);
  // The hit stop overrides the modifiers while it lasts and leaves them in place for afterwards.
  EXPECT_EQ(fighter.animator->GetFloat("AnimSpeed"), 0);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(fighter.animator->GetFloat("AnimSpeed"), 1.5f);
}

TEST_F(CharacterActorTest, TintAndStatusGlowAreUndoneTogether) {
  const ModelRenderer& model = *fighter.renderers[0];
  fighter.SetColor(CharacterActor::BaseColor, kBlack);
  fighter.SetColor(CharacterActor::StatusEffectColor, kWhite);
  EXPECT_TRUE(model.block.tint == kBlack && model.statusEmission == kWhite);
  fighter.SetViewToDefault();
  // The glow is removed altogether and not set to black, while the tint returns to white, which
  // changes nothing.
  EXPECT_TRUE(model.block.tint == kWhite && !model.statusEmission);
}

}  // namespace
}  // namespace grimvale
