/*
 * Plays effects built from JSON on a scene that the fixture steps frame by frame, and checks how
 * many particles live, when an effect ends and what it reports. Emit spawns one object whose
 * emitters share a clock that begins with the first frame. Collider reports arrive through a
 * subscription, so a test has to watch and subscribe before it runs the frames that matter.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

struct ParticleSystemTest : SceneFixture {
  ParticleSystem& Emit(const std::string& emitter) {
    return *Spawn(R"({"ParticleSystem": {"emitters": [)" + emitter + "]}}").GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, ABurstEndsAndStartsAfreshWhenEnabled) {
  ParticleSystem& effect = Emit(R"({"count": 5, "life": 0.5}, {"count": 2, "delay": 0.2})");
  Frames(1);
  // The second emitter still waits out its delay of 0.2 s, so only the five of the first count.
  EXPECT_EQ(effect.ParticleCount(), 5u);
  RunFor(0.3f);
  EXPECT_EQ(effect.ParticleCount(), 7u);
  effect.Object().SetActive(false);
  effect.Object().SetActive(true);
  Frames(1);
  // Five again, not seven or twelve: switching off dropped the living particles, and the delay
  // runs anew.
  EXPECT_EQ(effect.ParticleCount(), 5u);
  RunFor(1);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, AStreamKeepsItsRateWhenPlayedEveryFrameAndRunsOutWhenStopped) {
  ParticleSystem& effect = Emit(R"({"rate": 10.5, "life": 2})");
  // Play on a playing stream must neither restart it nor lose the fraction it has gathered: 60
  // frames are one second, and 10.5 particles a second give ten whole ones.
  for (int i = 0; i < 60; i++) effect.Play(), Frames(1);
  effect.Stop();
  RunFor(0.5f);
  EXPECT_EQ(effect.ParticleCount(), 10u);
  RunFor(2);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleSystemTest, ReportsEachParticleOnceAsItEnters) {
  ParticleSystem& effect = Emit(R"({"count": 3, "life": 2, "direction": [0, 0, 1], "speed": 6})");
  effect.Object().SetRotation(Yaw(90));
  effect.WatchCollider(Spawn(R"({"at": [5.5, 0, 0], "SphereCollider": {"radius": 2}})").GetComponent<Collider>());
  std::vector<Vec3> hits;
  effect.OnParticlesEnter.Subscribe(
      [&](const std::vector<Vec3>& entered) { hits.insert(hits.end(), entered.begin(), entered.end()); });
  RunFor(1.5f);
  ASSERT_EQ(hits.size(), 3u);
  // The turn sends +z along +x. A particle covers 0.1 units a frame at speed 6, so the tolerance
  // allows for one frame of travel.
  EXPECT_NEAR(hits[0].x, 3, 0.11f);
}

// After its burst a system stops looking up where it stands, except for what needs it: here, gravity at its scale.
TEST_F(ParticleSystemTest, ParticlesFallAtTheirSystemsScaleAfterTheBurst) {
  GameObject& big = Spawn(
      R"({"scale": 2, "children": {"Fx": {"ParticleSystem": {"emitters": [{"count": 1, "life": 5, "speed": 0, "gravity": 1}]}}}})");
  ParticleSystem& effect = *big.FindChild("Fx")->GetComponent<ParticleSystem>();
  RunFor(1);
  EXPECT_FALSE(effect.IsEmitting());
  std::vector<Vec3> seen;
  effect.OnParticlesEnter.Subscribe([&](const std::vector<Vec3>& entered) { seen = entered; });
  // The sphere already surrounds the particle, so the next frame reports it as entering and
  // thereby tells its position.
  effect.WatchCollider(Spawn(R"({"SphereCollider": {"radius": 50}})").GetComponent<Collider>());
  Frames(1);
  ASSERT_EQ(seen.size(), 1u);
  // Pulled down at twice the rate for a second or so: about 2 g t² / 2.
  EXPECT_NEAR(seen[0].y, -1.05f, 0.05f);
}

TEST_F(ParticleSystemTest, TheShippedEffectsLeaveTheGamesChanceAlone) {
  // A copy of the shared generator: if an effect drew even one number from the original, the two
  // would differ at the end.
  Random untouched = Rng();
  for (const ContentFile* file : assets.files.Under("templates/effects")) {
    if (const GameObject* effect = assets.FindTemplate(file->name)) scene.Instantiate(*effect);
  }
  RunFor(0.2f);
  EXPECT_GT(scene.FindObject("BrazierFlame(Clone)")->GetComponent<ParticleSystem>()->ParticleCount(), 0u);
  EXPECT_EQ(Rng().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
