/*
 * Checks how an enemy gets its numbers, dies, comes back from the pool and behaves in between. The
 * fixture spawns bodies through Idle or Alerted, and Kill or Hit drives them. Spawning a key again
 * after a kill hands back the same object, so several tests keep their first reference and use it
 * to look at the next life. State left over from the earlier life is what those tests would catch.
 */
#include "engine/behavior/BehaviorTree.h"
#include "engine/ui/Image.h"
#include "game/characters/enemies/Dummy.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/EliteData.h"
#include "game/world/levels/LevelManager.h"
#include "support/EnemyFixture.h"

namespace grimvale {
namespace {

class EnemyTest : public EnemyFixture {
 protected:
  EnemyTest() {
    tables.AddRows<CharacterData>(
        R"([{"ID": 990002, "Key": "Brute", "PrefabPath": "Brute", "Health": 100, "Attack": 5, "BioMass": 10}])");
    AddTemplate("Brute", R"({"extends": "Enemy_Goblin", "Enemy": {"sourceKey": "Brute"}})");
  }

  // LevelManager::instance is shared state that holds the tier. It is created on first use, and
  // later calls in the same test just overwrite currentTier, so the tier must be set before the
  // code that reads it runs.
  void SetTier(int tier) {
    if (!LevelManager::instance) LevelManager::instance = &scene.CreateObject("Levels").AddComponent<LevelManager>();
    LevelManager::instance->currentTier = tier;
  }
};

TEST_F(EnemyTest, NumbersFollowLevelAndTier) {
  // The figures fit health of 100 plus 110 a level, and attack of 5 plus 2.5 a level cut to a
  // whole number: level 5 gives 17. The tier then multiplies the cut number by 2 or 5, so tier 1
  // expects 34 and not 35.
  const struct {
    int level, tier, attack, health;
  } cases[] = {{1, 0, 7, 210}, {5, 0, 17, 650}, {5, 1, 34, 1300}, {5, 2, 85, 3250}};
  for (const auto& [level, tier, attack, health] : cases) {
    SetTier(tier);
    const Enemy& enemy = Idle("Brute", level);
    EXPECT_EQ(enemy.Final(StringConst::Attack), attack);
    EXPECT_EQ(enemy.Final(StringConst::Health), health);
  }
}

TEST_F(EnemyTest, ExperienceFollowsTheLevelGap) {
  // An enemy two levels above the hero turns 10 into 12, and tier 1 makes that 60. A hero ten
  // levels above still gets 1, a gap of 90 levels gives just 30, and a base of 0 stays 0.
  const struct {
    int base, hero, enemy, tier, award;
  } cases[] = {{10, 10, 12, 0, 12}, {10, 10, 12, 1, 60}, {10, 12, 10, 2, 2}, {10, 20, 10, 0, 1},
               {10, 0, 90, 0, 30},  {10, 35, 35, 0, 7},  {0, 1, 1, 0, 0}};
  for (const auto& [base, hero, enemy, tier, award] : cases) {
    SetTier(tier);
    EXPECT_EQ(Enemy::CalculateExperienceAward(base, hero, enemy), award) << hero << " against " << enemy;
  }
}

TEST_F(EnemyTest, DiesOnceEvenInItsFirstFrameAndComesBackAsNew) {
  PlayerSaveData::NewSave()->Store();
  Enemy& enemy = Idle("Brute");
  Kill(enemy);
  // This blow lands on a body that is already dead. The experience below must still be 10, the
  // BioMass of one Brute, and not a second award.
  Hit(enemy, 5);
  EXPECT_FALSE(enemy.Object().IsActive());
  EXPECT_FALSE(enemy.clonedStatsBar->Object().FindChild("Bar")->IsActiveSelf());
  EXPECT_EQ(HeroSaveData::GetHeroSaveData(0)->currentExperience, 10);

  ASSERT_EQ(EnemySpawnPoint::DynamicSpawnEnemy("Brute", 0, {}), &enemy);
  EXPECT_TRUE(enemy.CanDropItems);
  EXPECT_FALSE(enemy.IsDead || enemy.isAlerted || ShowsBar(enemy));
  EXPECT_EQ(enemy.Final(StringConst::Health), 100);
}

TEST_F(EnemyTest, LoitersWhereThisLifeBegan) {
  Enemy& enemy = Idle("Goblin", 0, 4);
  RunFor(6);
  EXPECT_EQ(Wounds(), 0);
  Kill(enemy);
  // The same body starts its second life elsewhere, and its place is copied before time runs. A
  // goblin that still remembered its first home would end up outside the 2.5 radius, while one
  // that never loiters would fail the last check.
  const Vec3 home = Idle("Goblin", 0, 18).Position();
  RunFor(8);
  EXPECT_THAT(enemy.Position(), IsNear(home, 2.5f));
  EXPECT_NE(enemy.Position(), home);
}

TEST_F(EnemyTest, AHitAlertsStaggersAndLeavesATrailOnTheBar) {
  Enemy& enemy = Idle("Brute");
  RunFor(0.5f);
  Hit(enemy, 40, FindRow<AttackData>("Goblin_Club"));
  const GameObject& bar = enemy.clonedStatsBar->Object();
  const auto fill = [&](const char* name) { return bar.FindDescendant(name)->GetComponent<Image>()->FillAmount(); };
  EXPECT_TRUE(enemy.isAlerted && ShowsBar(enemy) && enemy.animator->IsInState("TakeDamage"));
  EXPECT_TRUE(bar.FindChild("AlertMark(Clone)"));
  RunFor(0.2f);
  // 40 of the Brute's 100 health are gone, so Fill shows 0.6 at once. Lost still stands at 1 after
  // 0.2 seconds and has come down to 0.6 by 0.9 seconds.
  EXPECT_FLOAT_EQ(fill("Fill"), 0.6f);
  EXPECT_FLOAT_EQ(fill("Lost"), 1);
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(fill("Lost"), 0.6f);
  EXPECT_FALSE(bar.FindChild("AlertMark(Clone)"));
}

TEST_F(EnemyTest, AnEliteIsOneOnlyForThatLife) {
  tables.AddRows<EliteData>(R"([{"ID": 990001, "Key": "Plain", "IconPath": "skin/icon_gem"}])");
  // The modifier's template is empty, so the fivefold health comes from SetAsElite itself.
  AddTemplate("EliteModifier_Plain", "{}");
  Enemy& enemy = Idle("Goblin");
  const int health = enemy.Final(StringConst::Health);
  const GameObject& cards = *enemy.clonedStatsBar->Object().FindDescendant("Modifiers");
  enemy.SetAsElite(FindRow<EliteData>("Plain"));
  EXPECT_EQ(enemy.Final(StringConst::Health), health * 5);
  EXPECT_TRUE(ShowsBar(enemy) && enemy.actionContainer->FindChild("EliteModifier_Plain(Clone)"));
  EXPECT_EQ(cards.ChildCount(), 1);

  Kill(enemy);
  Idle("Goblin");
  Frames(1);
  EXPECT_FALSE(enemy.IsElite);
  EXPECT_EQ(enemy.root->LocalScale(), Vec3(1.f));
  EXPECT_EQ(cards.ChildCount(), 0);
}

TEST_F(EnemyTest, TheDummyNeverStaysDead) {
  int kills = 0, reported = 0;
  Enemy::OnEnemyKilled.Subscribe(&victim, [&](Enemy*) { kills++; });
  Dummy::OnDummyDamageTaken.Subscribe(&victim, [&](int damage) { reported += damage; });
  Enemy& dummy = Idle("Dummy");
  const int health = dummy.Final(StringConst::Health);
  Kill(dummy);
  Kill(dummy);
  EXPECT_EQ(kills, 2);
  // Each kill reports the dummy's full health as damage, which requires the health to be full
  // again before the second kill.
  EXPECT_EQ(reported, 2 * health);
  EXPECT_EQ(dummy.Final(StringConst::Health), health);
  EXPECT_EQ(Living("Dummy").size(), 1u);
}

TEST_F(EnemyTest, FearSuspendsItsTree) {
  Enemy& enemy = Alerted("Goblin");
  // Five frames let the tree get going before fear disables it. Once fear is removed the goblin
  // must attack again, not merely have its tree enabled.
  Frames(5);
  enemy.AddAbility("Fear", &victim, &enemy);
  EXPECT_FALSE(enemy.GetComponent<BehaviorTree>()->IsEnabled());
  enemy.RemoveAbility("Fear");
  EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }));
}

TEST_F(EnemyTest, ASlimeBurstsIntoAlertedYoungOfItsLevel) {
  Kill(Idle("Slime", 3));
  const auto young = Living("Slimeling");
  // The number of young varies between two and three, so either is accepted.
  EXPECT_THAT(young.size(), testing::AnyOf(2u, 3u));
  for (const CharacterActor* slimeling : young) EXPECT_TRUE(slimeling->level == 3 && !slimeling->IsUntouchable);
}

}  // namespace
}  // namespace grimvale
