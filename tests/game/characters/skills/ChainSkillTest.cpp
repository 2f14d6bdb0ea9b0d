/*
 * Checks two skills that strike along a line: lightning that leaps between enemies, and a burning
 * chain between the hero and his hound.
 */
#include "game/characters/skills/chains/SkillController_ChainLightning.h"
#include "game/equipment/worn/pets/Pet.h"
#include "support/HeroFixture.h"

namespace grimvale {
namespace {

using ChainSkillTest = HeroFixture;

TEST_F(ChainSkillTest, LightningHitsThreeEnemiesOnceEachAndSkipsTheUntouchable) {
  record->StatSaves = {{"Intelligence", 3, 20}};
  Wear("Storm Rod");
  Build().SetPauseState(true);
  std::vector<int> hits(5);
  for (size_t i = 0; i < hits.size(); i++) {
    // The dummies stand at 2, 4, 6, 8 and 10. The second is untouchable and passed over, so the
    // three hits fall on the first, third and fourth, and the fifth is spared.
    Enemy& enemy = Idle("Dummy", 0, 2.f + 2.f * static_cast<float>(i));
    enemy.SetUntouchable(i == 1);
    enemy.OnTakeDamage.Subscribe([&hits, i] { hits[i]++; });
  }
  scene.FindComponent<SkillController_ChainLightning>()->InitSkill();
  RunFor(1);
  EXPECT_THAT(hits, testing::ElementsAre(1, 0, 1, 1, 0));
  EXPECT_FALSE(scene.FindObject("ChainLightningArc(Clone)"));
}

TEST_F(ChainSkillTest, TheHoundsChainFollowsTheHeroAndBurnsWhatItCrosses) {
  Wear("Hell Hound", EquipmentPosition::Pet);
  HeroPlayer& hero = Build();
  // Held still, so that it cannot bite.
  scene.FindComponent<Pet>()->SetEnabled(false);
  RunFor(0.6f);
  EXPECT_EQ(Wounds(), 0);
  // This puts the victim exactly halfway between hero and hound: with the hound at 1 and the
  // victim at 4, the hero goes to 7.
  hero.WarpTo(victim.Position() * 2.f - scene.FindComponent<Pet>()->Position());
  EXPECT_TRUE(RunUntil([&] { return Wounds() > 0; }, 1));
  Undress();
  EXPECT_FALSE(scene.FindObject("FireChain(Clone)"));
}

}  // namespace
}  // namespace grimvale
