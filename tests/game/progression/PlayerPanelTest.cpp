/*
 * Checks the experience rate shown on the player panel, which is measured over about ten seconds
 * and cleared by a level-up.
 */
#include "engine/ui/Text.h"
#include "game/data/saves/HeroSaveData.h"
#include "support/WorldFixture.h"

namespace grimvale {
namespace {

using PlayerPanel = WorldFixture;

TEST_F(PlayerPanel, TheExperienceRateStartsOverAtALevelUp) {
  const Text& rate = *scene.Instantiate("PlayerInfoView").FindChild("Rate")->GetComponent<Text>();
  const auto gainAfterTenSeconds = [&](int experience) {
    RunFor(10.1f);
    HeroSaveData::Selected()->ChangeExperience(experience);
    return rate.GetText();
  };
  EXPECT_EQ(gainAfterTenSeconds(30), "3 EXP/s");
  // Together with the 30 gained before, this exactly meets the first level's need, so the rate
  // restarts and 20 more read as 2.
  EXPECT_EQ(gainAfterTenSeconds(HeroSaveData::GetExperienceNeed(0) - 30), "--");
  EXPECT_EQ(gainAfterTenSeconds(20), "2 EXP/s");
}

}  // namespace
}  // namespace grimvale
