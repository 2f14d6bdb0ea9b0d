/*
 * Checks when sounds count as played, with SDL's dummy driver in place of a real card, and what
 * happens when no device opens. The driver is chosen through the environment, which has to be set
 * before the device is opened.
 */
#include "engine/audio/Audio.h"

#include "support/SceneFixture.h"

namespace engine {
namespace {

using AudioTest = SceneFixture;

TEST_F(AudioTest, ASourcePlaysWhenEnabledButACrowdOfThemOnlyOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio& audio = scene.Get<Audio>();
  audio.OpenDevice();
  audio.PlayMusic(assets.Find<Sound>("music/Default"));
  int plays = 0;
  audio.OnPlay.Subscribe([&] { plays++; });
  GameObject& crowd = Spawn(R"({"children": {"Voice": {"repeat": 20, "SoundSource": {"sound": "Hit"}}}})");
  EXPECT_EQ(plays, 1);
  crowd.SetActive(false);
  // Time has to pass here, so that the second enabling counts as a new crowd and not as part of
  // the first.
  RunFor(0.1f);
  crowd.SetActive(true);
  EXPECT_EQ(plays, 2);
  EXPECT_TRUE(audio.Music());
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(AudioTest, WithoutACardItWarnsOnceAndGoesOn) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  scene.Get<Audio>().OpenDevice();
  scene.Get<Audio>().Play("Hit");
  // Opening and playing both go without a card, yet exactly one warning may come of it.
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("no sound card")));
}

}  // namespace
}  // namespace engine
