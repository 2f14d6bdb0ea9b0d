/*
 * Runs attack, shot and skill actions over simulated time and checks when they telegraph, strike,
 * report and release their performer. Action() hangs an action under a new fighter and counts its
 * reports in the fixture, while the last two tests build theirs with Owned(), so that the attacker
 * himself performs. An action starts with DoAction() or Play() and moves on as RunFor() passes
 * time, so the chosen durations decide which phase an expectation sees.
 */
#include "game/characters/skills/SkillController_StylizedAnimationBase.h"
#include "game/combat/AttackFixture.h"
#include "game/combat/actions/AttackActions.h"
#include "game/combat/actions/StylizedAnimationEvent.h"
#include "game/combat/actors/CharacterView.h"

namespace grimvale {
namespace {

struct ActionTest : AttackFixture {
  /// Gives a fighter who faces north from (-9, 0, 0) that action.
  GameAction& Action(const std::string& members) {
    // Each call adds another fighter at the same spot and points performer at him, while reports
    // goes on counting across calls.
    performer = &Fighter({-9, 0, 0}, R"("children": {"Move": {)" + members + "}}");
    GameAction& action = *performer->Object().FindChild("Move")->GetComponent<GameAction>();
    action.SetCachedAction([this] { reports++; });
    return action;
  }

  CharacterActor* performer = nullptr;
  int reports = 0;
};

TEST_F(ActionTest, ASwingTelegraphsThenHurtsOnlyWhoeverStayed) {
  GameAction& swing = Action(R"("extends": "MeleeSwingBase", "Attack": {"sourceKey": "Jab"})");
  CharacterActor &stays = Foe({-9.7f, 0, 1.6f}), &leaves = Foe({-8.3f, 0, 1.6f});
  swing.DoAction();
  RunFor(0.4f);
  EXPECT_TRUE(Shows("AttackIndicator_Sphere") && performer->isRooted);
  EXPECT_FLOAT_EQ(performer->GetCharacterView()->AbsoluteAnimationSpeed, 0.15f);
  // The blow picks its victims when it lands, not when the telegraph appears, so the foe who steps
  // out keeps his 100.
  leaves.WarpTo({-6, 0, 1.6f});
  ASSERT_TRUE(RunUntil([&] { return Health(stays) < 100; }, 1));
  EXPECT_FALSE(Shows("AttackIndicator_Sphere"));
  // The report belongs to the end of the action, so it is still missing at the moment the blow
  // lands.
  EXPECT_EQ(reports, 0);
  RunFor(1);
  EXPECT_THAT((std::vector{Health(stays), Health(leaves), reports}), ElementsAre(90, 100, 1));
  EXPECT_FALSE(performer->isRooted);
}

TEST_F(ActionTest, AnInterruptedStrikeTakesItsTelegraphAway) {
  GameAction& strike = Action(R"("extends": "LaneStrikeBase", "Attack": {"sourceKey": "Jab"})");
  CharacterActor& foe = Foe({-9, 0, 4.5f});
  strike.DoAction();
  RunFor(0.3f);
  EXPECT_TRUE(Shows("AttackIndicator_Box"));
  // Playing another state cuts the strike off between its telegraph and its blow.
  performer->animator->Play("Default");
  RunFor(2);
  EXPECT_FALSE(Shows("AttackIndicator_Box"));
  strike.DoAction();
  RunFor(2);
  // Only one Jab's 10 is gone after two strikes, so the interrupted one dealt nothing and did not
  // block the next.
  EXPECT_EQ(Health(foe), 90);
}

TEST_F(ActionTest, AShotAndASingleTargetBlowLandAtTheActionPoint) {
  BulletTemplate("Slug", "BulletProjectile");
  CharacterActor& foe = Foe({-9, 0, 4});
  Action(R"("extends": "ShotBase", "children": {"Muzzle": {"ActionEvent_BulletLauncher_Projectile": {"bulletPrefab": "@Slug"}}})")
      .DoAction();
  RunFor(2);
  GameAction& blow = Action(R"("Attack": {"sourceKey": "Jab"},
      "ActionEvent_SingleTargetAttack": {"characterActor": "^", "attack": ".", "actionPoint": 0.5, "cachedActionPoint": "EndPoint"})");
  performer->Target = &foe;
  blow.DoAction();
  RunFor(2);
  // The slug takes 10 and the blow another 10, and each of the two performers has reported once.
  EXPECT_EQ(Health(foe), 80);
  EXPECT_EQ(reports, 2);
}

TEST_F(ActionTest, AStylizedAnimationReportsItsPhasesAndRepeatsItsAbortEvents) {
  auto& animation = Owned<StylizedAnimationEvent>(R"({"StylizedAnimationEvent": {"animationData": {},
                                                      "normalizedTimeEvents": [{"normalizedTime": 0.6, "TriggerOnAbort": true}]}})");
  std::string phases;
  for (int i = 0; i < 7; i++)
    animation.SetEventAction(static_cast<AnimationEventType>(i), [&phases, i] { phases += std::to_string(i); });
  animation.normalizedTimeEvents[0].Events.Subscribe([&] { phases += "e"; });
  animation.Play();
  RunFor(2);
  // The digits are event types in the order they were raised. The event at 0.6 falls between 3 and
  // 4 and, with TriggerOnAbort, comes again after 6 even when the animation runs to its end.
  EXPECT_EQ(std::exchange(phases, ""), "0123e456e");

  animation.Play();
  RunFor(0.2f);
  attacker.animator->Play("TakeDamage");
  RunFor(1);
  // The cut comes before 0.6, so 2 to 5 are skipped, but 6 and then the abort event still arrive.
  // Cleanup tied to either runs in both cases.
  EXPECT_EQ(phases, "016e");
  EXPECT_EQ(attacker.GetCharacterView()->AbsoluteAnimationSpeed, 1);
}

TEST_F(ActionTest, SkillsWaitForManaAndCooldownAndPayAtTheActionPoint) {
  tables.AddRows<SkillData>(R"([{"ID": 990001, "Key": "Costly", "ManaCost": 60}, {"ID": 990002, "Key": "Slow", "Cooldown": 1}])");
  auto& skill = Owned<SkillControllerBase>(R"({"StylizedAnimationEvent": {"animationData": {}},
      "SkillController_StylizedAnimationBase": {"sourceKey": "Costly", "stylizedAnimatedEvent": "."}})");
  skill.SetCachedAction([&] { reports++; });
  Set(attacker, StringConst::MaxMana, 100), Set(attacker, StringConst::Mana, 100);
  attacker.isPaused = true;
  // Mana is full here, so the pause alone is what refuses the cast.
  EXPECT_FALSE(skill.CanCastSKill());
  attacker.isPaused = false;
  skill.DoAction();
  RunFor(0.2f);
  EXPECT_EQ(attacker.Final(StringConst::Mana), 100);
  RunFor(2);
  EXPECT_EQ(attacker.Final(StringConst::Mana), 40);
  // Paying 60 of 100 leaves 40, too little for a second cast, although the first is over.
  EXPECT_TRUE(reports == 1 && !skill.isCasting && !skill.CanCastSKill());

  auto& slow = Owned<SkillControllerBase>(R"({"SkillControllerBase": {"sourceKey": "Slow"}})");
  // The cooldown of one second already runs from InitSkill(), without a cast before it.
  slow.InitSkill();
  RunFor(0.9f);
  EXPECT_FALSE(slow.CanCastSKill());
  RunFor(0.2f);
  EXPECT_TRUE(slow.CanCastSKill());
}

}  // namespace
}  // namespace grimvale
