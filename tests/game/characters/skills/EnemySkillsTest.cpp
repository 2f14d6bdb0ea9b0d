/*
 * Lets enemies use their skills on a standing or sidestepping victim and checks the wounds, the
 * warnings and what is left behind. Alerted gives an enemy that attacks by itself, Idle one that
 * waits, and RunUntil advances the game until a condition holds or its time is up. Many tests kill
 * a body in the middle of a skill and spawn the same key again, because the pool returns that very
 * object and unfinished work would show in its next life.
 */
#include "engine/render/models/ModelRenderer.h"
#include "game/characters/skills/ChannelSkills.h"
#include "game/characters/skills/SkillController_DashAttack.h"
#include "game/combat/abilities/AbilityManager.h"
#include "game/combat/actors/CharacterView.h"
#include "support/EnemyFixture.h"

namespace grimvale {
namespace {

using EnemySkillsTest = EnemyFixture;

// Covers every enemy that is ever added: a tree that hangs, or an attack without an owner, shows here.
TEST_F(EnemySkillsTest, EveryOrdinaryEnemyKeepsHurtingSomeoneWhoStandsStill) {
  for (const CharacterData* row : AllRows<CharacterData>()) {
    const GameObject* body = assets.FindTemplate(row->PrefabPath);
    // Rows are skipped if they have no template or no Enemy on it, cannot attack, or belong to
    // unique enemies and bosses.
    if (!body || !body->GetComponent<Enemy>() || row->Attack <= 0 || row->Unique || row->IsBoss) continue;
    if (row->Key == "Eyeball") continue;  // It fires only at its master's call.
    const Enemy& enemy = Alerted(row->Key);
    // The second round shows that the enemy attacks again and does not stop after one blow. An
    // enemy that died in the first round is excused.
    for (int round = 0; round < 2 && !enemy.IsDead; round++) {
      // Full health brings Wounds back to 0. Otherwise the old wounds would satisfy the wait below
      // at once.
      victim.RestoreHealth(100);
      EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 12)) << row->Key << ", round " << round;
      RunFor(3);
    }
    // Emptying the pool and putting the victim back gives each row the same start.
    PoolingSystem::instance->ClearPool();
    victim.WarpTo({-8, 0, -4});
    Frames(1);
  }
}

// Knock-back never moves a hero, so these are what change how he moves.
TEST_F(EnemySkillsTest, WhomTheSlowersTouchWalksSlowerForAWhile) {
  AbilityManager::Instance->Resume();
  const float speed = CharacterActor::GetMovementSpeed(victim.GetCombatUnit());
  // Slowed means below 70 percent of the speed measured before any enemy was there: with 5 as the
  // normal speed, below 3.5.
  const auto slowed = [&] { return CharacterActor::GetMovementSpeed(victim.GetCombatUnit()) < speed * 0.7f; };
  for (const char* key : {"Hag", "Frostshell", "Leech", "Warden"}) {
    Enemy& enemy = Alerted(key);
    EXPECT_TRUE(RunUntil(slowed, 12)) << key;
    // With the enemy gone nothing renews the effect, so normal speed must return within the eight
    // seconds. The next enemy then starts from an unslowed victim.
    Kill(enemy);
    EXPECT_TRUE(RunUntil([&] { return !slowed(); }, 8)) << key;
    PoolingSystem::instance->ClearPool();
  }
}

TEST_F(EnemySkillsTest, TheRootedTurnAfterTheirTargetWithoutLeavingTheirPlace) {
  for (const char* key : {"Monolith", "MagmaLily"}) {
    Enemy& rooted = Alerted(key);
    const Vec3 place = rooted.Position();
    // The victim appears behind and then to one side, so the enemy has to turn each time. Its
    // position is compared with the one taken before the first turn.
    for (const Vec3 side : {-kForward, -kRight}) {
      victim.WarpTo(place + side * 3.f);
      EXPECT_TRUE(RunUntil([&] { return Angle(rooted.Object().Forward(), side) < 5; }, 6)) << key;
    }
    EXPECT_LT(Distance(rooted.Position(), place), 0.1f) << key;
    Kill(rooted);
    PoolingSystem::instance->ClearPool();
    victim.WarpTo({-8, 0, -4});
  }
}

TEST_F(EnemySkillsTest, ACorneredWraithsTouchCannotBeSteppedOutOf) {
  Idle("Wraith", 0, 1.5f).SetToAlert(false);
  RunFor(0.15f);
  // The same sidestep of 3 that escapes a telegraphed blow in the next test comes too late here.
  victim.WarpTo(victim.Position() + Vec3(3, 0, 0));
  EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 0.5f));
}

TEST_F(EnemySkillsTest, ATelegraphedBlowCanBeSteppedOutOf) {
  for (const char* key : {"Goblin", "Spider", "Puffcap"}) {
    Enemy& enemy = Alerted(key);
    ASSERT_TRUE(RunUntil([&] { return IsOn(enemy, "Warning"); })) << key;
    RunFor(0.5f);
    victim.WarpTo(victim.Position() + Vec3(3, 0, 0));
    EXPECT_TRUE(RunUntil([&] { return !IsOn(enemy, "Warning"); }, 3)) << key;
    // The warning goes out as the blow falls, so a little more time is needed before the absence
    // of wounds means anything.
    RunFor(0.2f);
    EXPECT_EQ(Wounds(), 0) << key;
    Kill(enemy);
  }
}

TEST_F(EnemySkillsTest, ABodyKilledInMidSkillComesBackAsNew) {
  // Each pair names an enemy and the part of it that must be switched on at the moment of death,
  // so that different stages of a skill are cut short.
  const std::pair<const char*, const char*> cases[] = {{"Goblin", "Warning"}, {"Wolf", "Warning"},  {"Wolf", "HitBox"},
                                                       {"Spider", "Warning"}, {"Spider", "Stream"}, {"Puffcap", "Warning"}};
  for (const auto& [key, part] : cases) {
    SCOPED_TRACE(fmt::format("{} during {}", key, part));
    Enemy& enemy = Alerted(key);
    ASSERT_TRUE(RunUntil([&] { return IsOn(enemy, part); }));
    RunFor(0.2f);
    Kill(enemy);
    // The dead body is inactive, so its skills are found only if inactive objects are included.
    for (const auto* dash : enemy.Object().GetComponentsInChildren<SkillController_DashAttack>(Inactive::Include))
      EXPECT_FALSE(dash->Anticipation);
    victim.RestoreHealth(100);
    ASSERT_EQ(&Idle(key, 0, 14), &enemy);
    const Vec3 home = enemy.Position();
    RunFor(0.5f);
    EXPECT_THAT(enemy.Position(), IsNear(home, 0.1f));
    EXPECT_EQ(enemy.renderers[0]->block.emission, kBlack);
    // Long enough for a timer left from the former life to fire and switch the part on, start a
    // dash or wound the victim.
    RunFor(3);
    EXPECT_FALSE(IsOn(enemy, part) || enemy.IsDead || enemy.IsDashing);
    EXPECT_EQ(enemy.GetCharacterView()->AbsoluteAnimationSpeed, 1);
    EXPECT_EQ(Wounds(), 0);
    Kill(enemy);
  }
}

// Its timed end must not come again in the body's next life.
TEST_F(EnemySkillsTest, AChannelCutShortByDeathEndsThenAndOnlyThen) {
  Enemy& spider = Alerted("Spider");
  int releases = 0;
  spider.Object().GetComponentInChildren<SkillController_ChannelingAttack>()->ReleaseEvents.Subscribe(&victim,
                                                                                                      [&] { releases++; });
  ASSERT_TRUE(RunUntil([&] { return IsOn(spider, "Stream"); }));
  Kill(spider);
  // Death itself releases the channel, at once and without a frame in between. The three seconds
  // of the next life then cover the time at which the old channel might have ended.
  EXPECT_EQ(releases, 1);
  ASSERT_EQ(&Idle("Spider", 0, 14), &spider);
  RunFor(3);
  EXPECT_EQ(releases, 1);
}

TEST_F(EnemySkillsTest, ADashThatAGapRefusesLeavesNoHitBox) {
  yard.FindChild("Gate")->SetActive(true);
  victim.WarpTo({7.5f, 0, 12});
  Enemy& wolf = Alerted("Wolf");
  wolf.WarpTo({3, 0, 12});
  ASSERT_TRUE(RunUntil([&] { return IsOn(wolf, "Warning"); }));
  // The wolf does give its warning, but the dash must not follow: no hit box appears in two
  // seconds and the wolf stays on its side of the gap.
  EXPECT_FALSE(RunUntil([&] { return IsOn(wolf, "HitBox"); }, 2));
  EXPECT_LT(wolf.Position().x, 5);
}

TEST_F(EnemySkillsTest, SummonsDropNothingAndWakeEvenIfTheirSummonerDies) {
  Enemy& shaman = Alerted("Shaman");
  ASSERT_TRUE(RunUntil([] { return Living("Bat").size() == 2; }));
  // Fresh bats are untouchable until they wake. The shaman dies in that state, so a waking that
  // depended on him would leave them so for good.
  EXPECT_TRUE(Living("Bat")[0]->IsUntouchable);
  Kill(shaman);
  RunFor(1);
  EXPECT_EQ(Living("Bat").size(), 2u);
  for (CharacterActor* bat : Living("Bat")) EXPECT_FALSE(bat->IsUntouchable || static_cast<Enemy*>(bat)->CanDropItems);
}

TEST_F(EnemySkillsTest, ASecondSummonWakesWhatTheFirstHadPlaced) {
  Enemy& shaman = Idle("Shaman");
  SkillControllerBase& summon = *shaman.Object().FindDescendant("CallBats")->GetComponent<SkillControllerBase>();
  // Calling the action point directly on an idle shaman skips the animation and leaves the timing
  // of both summons to the test.
  summon.DoActionPointEvents();
  ASSERT_TRUE(RunUntil([] { return Living("Bat").size() == 1; }));
  const CharacterActor& first = *Living("Bat")[0];
  ASSERT_TRUE(first.IsUntouchable);
  summon.DoActionPointEvents();
  // Three frames are enough only if the second summons does the waking. The check before it made
  // sure the first bat was still untouchable.
  Frames(3);
  EXPECT_FALSE(first.IsUntouchable);
}

TEST_F(EnemySkillsTest, AnInvocationEndsOnTimeOrWithItsInvoker) {
  using Invoke = SkillController_StylizedAnimationBase_ThousandEyesInvoke;
  Enemy& enemy = *Spawn(R"({"extends": "Enemy_Shaman", "children": {"Actions/Invoke": {"extends": "SkillBase",
    "SkillController_StylizedAnimationBase_ThousandEyesInvoke": {"sourceKey": "Shaman_CallBats", "stylizedAnimatedEvent": "."}}}})")
                      .GetComponent<Enemy>();
  // This enemy is spawned from a template of its own and not through Idle or Alerted, so it has to
  // be initialized here.
  enemy.Initialize(0);
  enemy.SetDropItems(false);
  int ends = 0;
  Invoke::OnThousandInvokeSkillEnd.Subscribe(&victim, [&] { ends++; });
  Invoke& skill = *enemy.Object().GetComponentInChildren<Invoke>();

  skill.DoAction();
  // The invocation lasts four seconds: still running at 3.9, ended once at 4.1.
  RunFor(3.9f);
  EXPECT_TRUE(Invoke::thousandEyeIsInvoking);
  RunFor(0.2f);
  EXPECT_EQ(ends, 1);

  skill.DoAction();
  Kill(enemy);
  // The flag is static and would outlive the invoker, so death has to clear it at once. The five
  // seconds after that show that the timed end does not count a third time.
  EXPECT_FALSE(Invoke::thousandEyeIsInvoking);
  RunFor(5);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace grimvale
