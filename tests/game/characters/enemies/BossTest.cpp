/*
 * Plays fights in the game's areas: a test enters one, takes its boss or puts an elite in its
 * place, positions the hero, and runs the scene until something happens or time is up. Whether the
 * hero is hurt is the main gauge, so tests refill his health before a step that must wound him, or
 * an earlier wound would count. Bodies are reused after death, so several tests look for effects
 * that leak into the next life, or that outlast their owner or the area.
 */
#include "game/characters/enemies/Boss.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/characters/skills/SkillControllerBase.h"
#include "game/combat/attacks/AttackDamageOverTime.h"
#include "game/combat/attacks/AttackMessage.h"
#include "game/combat/hud/StatsBarBase.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/EliteData.h"
#include "game/world/spawning/EnemySpawnPoint.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

/// Bosses and elites in an arena, against an unarmed hero who does not die.
class BossTest : public WorldFixture {
 protected:
  static constexpr int kHealth = 100'000;

  // The area must have a boss that is active on entry, since it is looked up by the name of its
  // template and used at once.
  Enemy& Meet(std::string_view area) {
    Enter(area);
    Hero().GetStat(StringConst::MaxHealth).SetBaseValue(kHealth);
    // Health is refilled after the maximum is raised; otherwise he would be far below full and
    // count as hurt from the start.
    Hero().RestoreHealth(100);
    return *Find("Boss_" + levels.CurrentAreaData->BossPool + "(Clone)")->GetComponent<Enemy>();
  }
  /// In an arena whose boss is gone, 3 north of the hero, who is at the origin. It stands still.
  Enemy& MeetElite(std::string_view modifier) {
    Meet("Bone Throne").ForceDestroy();
    StandAt({0, 0, 0});
    Enemy& elite = *EnemySpawnPoint::DynamicSpawnEnemy("Slimeling", 0, {0, 0, 3});
    elite.SetAsElite(FindRow<EliteData>(modifier));
    // Rooted, it keeps its distance of 3, on which the tests of modifiers rely.
    elite.SetRoot(true);
    return elite;
  }
  GameObject* Find(const std::string& name) {
    GameObject* found = scene.FindObject(name);
    // An inactive object counts as absent, as a switched-off one would otherwise be found.
    return found && found->IsActive() ? found : nullptr;
  }
  static void Afflict(Enemy& boss, int times) {
    for (int i = 0; i < times; i++) boss.ApplyStatusEffect("Chill", &Hero(), &boss);
  }
  static HeroPlayer& Hero() { return *HeroPlayer::instance; }
  static bool IsHurt() { return Hero().GetHealthRemainRatio() < 1; }
};

TEST_F(BossTest, StatusEffectsOnlyFillPostureAndTheStunEndsByItself) {
  Enemy& boss = Meet("Bone Throne");
  StandAt({0, 0, 2}, 1);
  boss.AddAbility("Fear", &Hero(), &boss);
  Afflict(boss, 9);
  EXPECT_FALSE(boss.HasAbility("Fear") || boss.HasAbility("Chill") || boss.IsPostureBroken);
  // Each Chill fills a tenth of the posture instead of taking hold, so nine give 0.9 and the boss
  // is not yet broken.
  EXPECT_FLOAT_EQ(boss.clonedStatsBar->Object().FindDescendant("PostureFill")->GetComponent<Image>()->FillAmount(), 0.9f);

  Afflict(boss, 3);
  // Twelve would make 120, but the bar stops at 100.
  EXPECT_EQ(boss.Final(StringConst::Posture), 100);
  // The stun still holds after 9.5 seconds, in which the hero takes no harm. A wound within the
  // next 5 proves that the boss has come out of it unaided.
  RunFor(9.5f);
  EXPECT_TRUE(boss.IsPostureBroken && boss.animator->IsInState("StunStart"));
  EXPECT_FALSE(IsHurt());
  EXPECT_TRUE(RunUntil(IsHurt, 5));

  boss.KillGameActor(nullptr);
  // Enough to break the posture of a living boss; a dead one must stay in its death animation.
  Afflict(boss, 10);
  RunFor(1);
  EXPECT_TRUE(boss.animator->IsInState("Death"));
}

TEST_F(BossTest, EachKindOfRoomGivesItsPortalOrNone) {
  const std::pair<const char*, std::string_view> rooms[] = {
      {"Bone Throne", "EndPortal"}, {"Eye of the Abyss", "EndPortal"}, {"Hollow Crown", "ReturnPortal"}, {"Scarecrow Yard", ""}};
  for (const auto& [room, expected] : rooms) {
    Meet(room).KillGameActor(nullptr);
    RunFor(2.2f);
    // Both portals are looked for in each room, so a wrong one fails as well as a missing one. The
    // empty name expects neither.
    for (const std::string portal : {"EndPortal", "ReturnPortal"}) {
      EXPECT_EQ(Find(portal + "(Clone)") != nullptr, portal == expected) << room << ", " << portal;
    }
  }
}

// Covers every boss that a room names: a move that never starts, or a tree that hangs before it, shows here.
TEST_F(BossTest, EveryBossComesRoundToEachOfItsMovesAndWounds) {
  std::set<std::string> met;
  for (const AreaData* room : AllRows<AreaData>()) {
    // Rooms may share a boss; the insertion fails for one already met, so each is fought once.
    if (room->BossPool.empty() || !met.insert(room->BossPool).second) continue;
    Enemy& boss = Meet(room->Key);
    StandAt(boss.Position() + boss.Object().Forward() * 3.f);
    std::map<std::string, bool> started;
    const auto skills = boss.Object().FindChild("Actions")->GetComponentsInChildren<SkillControllerBase>(Inactive::Include);
    // Every move is entered as not started, so the wait cannot end early and the report below can
    // name those that never came.
    for (const SkillControllerBase* skill : skills) started[skill->Object().name] = false;
    RunUntil(
        [&] {
          // He keeps close, as a player does: a boss that sidles round him and ends out of reach of its close moves finds him
          // beside it again.
          const Vec3 away = Flat(Hero().Position() - boss.Position());
          if (Length(away) > 4.5f) Hero().WarpTo(boss.Position() + Normalized(away) * 3.f);
          // A move once seen stays seen, since the casts do not all run at the same time.
          for (const SkillControllerBase* skill : skills) started[skill->Object().name] |= skill->isCasting;
          return std::ranges::all_of(started, [](const auto& move) { return move.second; });
        },
        150);
    for (const auto& [move, seen] : started) EXPECT_TRUE(seen) << room->BossPool << ", " << move;
    EXPECT_TRUE(IsHurt()) << room->BossPool;
    boss.ForceDestroy();
  }
  // Guards against a table that yields few bosses or none, with which the loop would pass without
  // testing much.
  EXPECT_GE(met.size(), 10u);
}

TEST_F(BossTest, TheFrostQueensBreathWoundsWithItsFlakes) {
  const Enemy& queen = Meet("Winter Court");
  const GameObject& stream = *queen.Object().FindDescendant("Stream");
  StandAt({0, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return stream.IsActive(); }, 40));
  // Other blows may have landed while he waited, so only a wound from now on counts for the
  // breath.
  Hero().RestoreHealth(100);
  EXPECT_TRUE(RunUntil(IsHurt, 1));
  EXPECT_TRUE(RunUntil([&] { return !stream.IsActive(); }, 3));
}

TEST_F(BossTest, TheGolemsChainsBurnAndRestInTurn) {
  Enemy& golem = Meet("Sand Barrow");
  golem.SetRoot(true);
  const auto& burn = *scene.FindObject("NorthBurn")->GetComponent<AttackDamageOverTime>();
  // The stun keeps the golem's own blows out of it.
  Afflict(golem, 10);
  StandAt({0, 0, 9});
  for (int round = 0; round < 2; round++) {
    Hero().RestoreHealth(100);
    // The wait also ends on a wound, so one that comes before the chain burns fails the next check
    // instead of being credited to the burn.
    ASSERT_TRUE(RunUntil([&] { return burn.IsActive || IsHurt(); }, 3));
    EXPECT_TRUE(burn.IsActive && RunUntil(IsHurt, 1)) << round;
    ASSERT_TRUE(RunUntil([&] { return !burn.IsActive; }, 3));
  }
  golem.KillGameActor(nullptr);
  EXPECT_FALSE(Find("Post"));
}

TEST_F(BossTest, HitsKnockEyeballsLooseWhichFireDuringTheInvocation) {
  Enemy& boss = Meet("Eye of the Abyss");
  StandAt({0, 0, -1}, 2);
  AttackMessage scratch{.damage = 1, .attacker = &Hero(), .defender = &boss};
  // Two hundred hits of 1 damage each are enough to loosen an eyeball.
  for (int i = 0; i < 200; i++) boss.TakeDamage(&scratch);
  GameObject* eyeball = Find("Enemy_Eyeball(Clone)");
  ASSERT_TRUE(eyeball);
  RunFor(1.1f);
  // By now the eyeball must have come down to the ground.
  EXPECT_NEAR(eyeball->Position().y, 0, 0.3f);

  const GameObject& beam = *eyeball->FindChild("HitBox");
  EXPECT_FALSE(beam.IsActive());
  ASSERT_TRUE(RunUntil([&] { return beam.IsActive(); }, 20));
  RunFor(0.1f);
  // A tenth of a second after it appears, the beam must already be stretched out.
  EXPECT_GT(beam.LocalScale().z, 5);
  EXPECT_TRUE(RunUntil([&] { return !beam.IsActive(); }, 5));
}

TEST_F(BossTest, TheCinderLordSetsOffTheVolcanoes) {
  Meet("Caldera");
  // Merely being in the area sets nothing off; the bombs come after he steps up to the boss.
  RunFor(3);
  EXPECT_FALSE(Find("Volcano_Bomb(Clone)"));
  StandAt({0, 0, -1});
  EXPECT_TRUE(RunUntil([&] { return Find("Volcano_Bomb(Clone)") != nullptr; }, 5));
}

TEST_F(BossTest, TheElementalsLaserHoldsOnlyInRangeAndForThatLife) {
  Meet("Caldera").ForceDestroy();
  Enemy& elemental = *EnemySpawnPoint::DynamicSpawnEnemy("MagmaElemental", 0, {0, 0, 3});
  const GameObject& laser = *elemental.Object().FindDescendant("Laser");
  elemental.SetToAlert(false);
  StandAt({0, 0, 0}, 1);
  EXPECT_TRUE(laser.IsActive() && IsHurt());
  StandAt({0, 0, -6});
  EXPECT_FALSE(laser.IsActive());

  // The hero is left out of range, yet the laser must come on again, so that the elemental dies
  // with it burning.
  ASSERT_TRUE(RunUntil([&] { return laser.IsActive(); }, 6));
  elemental.KillGameActor(nullptr);
  // The same body comes back, and must start its new life with the laser off and its mind on.
  ASSERT_EQ(EnemySpawnPoint::DynamicSpawnEnemy("MagmaElemental", 0, {0, 0, 10}), &elemental);
  EXPECT_TRUE(!laser.IsActive() && elemental.Object().FindChild("Mind")->IsActive());
}

TEST_F(BossTest, ElitesAppearByThemselvesOnlyAboveTheFirstTier) {
  Meet("Bone Throne").ForceDestroy();
  Enemy& enemy = *EnemySpawnPoint::DynamicSpawnEnemy("Goblin", 0, {0, 0, 3});
  for (const int tier : {0, 1}) {
    levels.currentTier = tier;
    // Each round is a new life with a new chance to be an elite, and the loop stops at the first.
    // The first tier has to come first: in a thousand lives it must give none, while the next must
    // give at least one.
    for (int life = 0; life < 1000 && !enemy.IsElite; life++) enemy.Initialize(0);
    ASSERT_EQ(enemy.IsElite, tier == 1);
  }
  Frames(1);
  EXPECT_FLOAT_EQ(enemy.root->LocalScale().x, 1.2f);
  EXPECT_EQ(enemy.clonedStatsBar->Object().FindDescendant("Modifiers")->ChildCount(), 1);
}

TEST_F(BossTest, ABombGoesOffWhereItsEliteDiedThoughTheBodyIsReused) {
  Enemy& elite = MeetElite("Bomber");
  elite.KillGameActor(nullptr);
  // The body now stands more than 14 away from the hero, while its first death was 3 away. A bomb
  // that followed the body would miss him.
  Enemy& next = *EnemySpawnPoint::DynamicSpawnEnemy("Slimeling", 0, {8, 0, 12});
  ASSERT_EQ(&next, &elite);
  next.KillGameActor(nullptr);
  RunFor(3.8f);
  EXPECT_FALSE(IsHurt());
  // The bomb has to go off between 3.8 and 4.2 seconds after the death.
  EXPECT_TRUE(RunUntil(IsHurt, 0.4f));
}

TEST_F(BossTest, AModifierLastsOnlyForItsLifeAndItsArea) {
  Enemy& elite = MeetElite("Jailer");
  // A new life begins before the modifier has appeared, so it must not turn up later.
  elite.Initialize(0);
  RunFor(0.5f);
  EXPECT_FALSE(Find("EliteModifier_Jailer(Clone)"));

  elite.SetAsElite(FindRow<EliteData>("Bomber"));
  elite.KillGameActor(nullptr);
  // The area is left while the bomb is still waiting to go off.
  Enter("Home_0");
  EXPECT_FALSE(Find("EliteModifier_Bomber(Clone)"));
}

TEST_F(BossTest, TheArcaneRayComesRoundAndEndsWithItsElite) {
  Enemy& elite = MeetElite("Arcane");
  StandAt({3, 0, 3});
  Hero().RestoreHealth(100);
  // He stands 3 to the side of the elite, where the ray does not point at first but must sweep
  // within the next 4 seconds.
  RunFor(0.5f);
  EXPECT_FALSE(IsHurt());
  EXPECT_TRUE(RunUntil(IsHurt, 4));
  elite.KillGameActor(nullptr);
  EXPECT_FALSE(Find("EliteModifier_Arcane(Clone)"));
}

TEST_F(BossTest, TheJailHoldsTheHeroUntilItsEliteDies) {
  Enemy& elite = MeetElite("Jailer");
  const auto walksOut = [&] {
    // Each check takes a step and then asks whether he is past 5 to the south; the comma discards
    // the step's own result.
    return RunUntil([] { return Hero().MoveAgent({0, 0, -1}, 1, true), Hero().Position().z < -5; }, 3);
  };
  RunFor(0.2f);
  EXPECT_FALSE(walksOut());
  elite.KillGameActor(nullptr);
  EXPECT_TRUE(walksOut());
}

}  // namespace
}  // namespace grimvale
