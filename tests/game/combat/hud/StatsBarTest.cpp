/*
 * Checks an enemy's health bar by hitting the enemy and reading the fill of the bar's images, and
 * by counting the status cards the bar carries.
 */
#include "engine/ui/Image.h"
#include "game/combat/abilities/AbilityFixture.h"
#include "game/combat/hud/AbilityCard.h"
#include "game/combat/hud/StatsBarBase.h"

namespace grimvale {
namespace {

struct StatsBarTest : AbilityFixture {
  float FillOf(const char* name) { return bar.FindDescendant(name)->GetComponent<Image>()->FillAmount(); }

  CharacterActor& enemy = Fighter({-3, 0, -6}, R"("CharacterActor": {"statsBarPrefab": "@StatsBar_Enemy"})");
  // Declared after the enemy because creating the enemy makes the bar; at(0) throws if there is
  // none.
  GameObject& bar = scene.FindComponents<StatsBarBase>().at(0)->Object();
};

TEST_F(StatsBarTest, TheLostHealthLingersUnlessTheHitKills) {
  RunFor(0.5f);
  Hit(hero, enemy, 40);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(FillOf("Fill"), 0.6f);
  // The lost part still stands at full 0.2 seconds after the hit, and reaches 0.5 once the second
  // hit has had time.
  EXPECT_FLOAT_EQ(FillOf("Lost"), 1);
  Hit(hero, enemy, 10);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(FillOf("Lost"), 0.5f);
  Hit(hero, enemy, 500);
  // No time passes after the killing hit, so both fills must drop to 0 at once.
  EXPECT_EQ(FillOf("Fill") + FillOf("Lost"), 0);
}

TEST_F(StatsBarTest, AnEnemysStatusesShowOnItsBar) {
  Frames(1);
  enemy.ApplyStatusEffect("Chill", &hero, &enemy);
  EXPECT_EQ(bar.GetComponentsInChildren<AbilityCard>().size(), 1u);
  enemy.KillGameActor(nullptr);
  Frames(1);
  EXPECT_THAT(scene.FindComponents<AbilityCard>(), testing::IsEmpty());
}

}  // namespace
}  // namespace grimvale
