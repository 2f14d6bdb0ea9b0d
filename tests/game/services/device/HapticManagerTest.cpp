/*
 * Raises attack haptics before and after the preference is switched on and compares the number of
 * pulses.
 */
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "game/combat/attacks/Attack.h"
#include "game/data/tables/AttackData.h"
#include "game/services/Stage.h"
#include "support/SceneFixture.h"

namespace grimvale {
namespace {

using HapticManagerTest = SceneFixture;

TEST_F(HapticManagerTest, AHitIsFeltOnlyOnceThePlayerAsksForIt) {
  const Stage stage{scene};
  Spawn(R"({"HapticManager": {}})");
  Attack::AttackHaptic.Raise(HapticType::Heavy);
  EXPECT_EQ(scene.Get<Haptics>().pulses, 0);

  scene.Get<Preferences>().SetInt("HapticEnabled", 1);
  // None must add no pulse even with the preference on, so the total of 1 is the Heavy hit alone.
  Attack::AttackHaptic.Raise(HapticType::None);
  Attack::AttackHaptic.Raise(HapticType::Heavy);
  EXPECT_EQ(scene.Get<Haptics>().pulses, 1);
}

}  // namespace
}  // namespace grimvale
