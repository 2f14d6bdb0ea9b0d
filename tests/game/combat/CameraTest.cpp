/*
 * Checks the game camera: its distance, following, shaking, zoom pulses and the hiding of scenery
 * in front of the hero. The controller steers a virtual lens, and the real camera takes its view
 * from it with shake and pulse laid on top. Tests therefore compare the two to see an effect begin
 * and vanish.
 */
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Screen.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/combat/attacks/Attack.h"
#include "game/combat/camera/CameraController.h"
#include "support/ArenaFixture.h"

namespace grimvale {
namespace {

struct CameraTest : ArenaFixture {
  GameObject& Pillar(Vec3 at) {
    return Spawn(R"({"layer": "Foreground", "BoxCollider": {"center": [0, 3, 0], "size": [1, 6, 1]},
                     "ModelRenderer": {"model": "RuinedPillar"}})",
                 {.position = at});
  }

  // Must come first: the members below look up what this instantiation creates.
  GameObject& rig = scene.Instantiate("GameCamera");
  CameraController& controller = *CameraController::Instance;
  VirtualCamera& lens = *rig.GetComponentInChildren<VirtualCamera>();
  Camera& camera = *Camera::Main(scene);
};

TEST_F(CameraTest, ATallerScreenIsSeenFromFurtherAway) {
  EXPECT_EQ(lens.distance, 31);
  scene.Get<Screen>().SetWindowSize({1080, 2400});
  // The distance is read from a camera made after the resize, not from the fixture's.
  EXPECT_EQ(scene.Instantiate("GameCamera").GetComponentInChildren<VirtualCamera>()->distance, 37);
}

TEST_F(CameraTest, FollowsItsTargetAndKnowsWhatIsInView) {
  GameObject& pillar = Pillar({40, 0, 0});
  EXPECT_FALSE(CameraController::IsObjectVisible(*pillar.GetComponent<BoxCollider>()));
  controller.SetTarget(&pillar);
  RunFor(1);
  EXPECT_TRUE(CameraController::IsObjectVisible(*pillar.GetComponent<BoxCollider>()));
}

TEST_F(CameraTest, AHitShakesItEvenInAPause) {
  // With game time standing still, the shake can only run on unscaled time.
  scene.time.scale = 0;
  Attack::CameraShake.Raise(0.5f, 0.25f);
  RunFor(0.3f);
  EXPECT_GT(Distance(camera.Position(), lens.Position()), 0.01f);
  RunFor(0.3f);
  // Exact equality: the offset has to be gone entirely, or the camera would creep away hit by hit.
  EXPECT_EQ(camera.Position(), lens.Position());
}

TEST_F(CameraTest, APulseGoesThereAndBack) {
  const float start = lens.fieldOfView;
  controller.LerpCameraFOV(60, 1);
  RunFor(0.5f);
  // The given second covers both ways, so the peak comes at its half.
  EXPECT_NEAR(camera.fieldOfView, 60, 1.5f);
  RunFor(0.6f);
  EXPECT_EQ(camera.fieldOfView, start);
}

TEST_F(CameraTest, SceneryIsHiddenWhileItCoversTheHero) {
  GameObject& hero = scene.CreateObject("Hero");
  // The hero is set by hand because nothing here initialises him, and the controller needs him to
  // know what is covered.
  HeroPlayer::instance = &hero.AddComponent<HeroPlayer>();
  controller.SetTarget(&hero);
  GameObject &front = Pillar({0, 0, -2}), &behind = Pillar({0, 0, 3}), &doomed = Pillar({0, 0, -3});
  // Hidden scenery only loses its rendering; the object itself stays active.
  const auto isShown = [](GameObject& pillar) { return pillar.GetComponent<ModelRenderer>()->IsEnabled(); };
  Frames(2);
  EXPECT_FALSE(isShown(front) || isShown(doomed));
  EXPECT_TRUE(isShown(behind));
  // Destroyed while hidden, so the controller must drop it instead of trying to show it again.
  doomed.Destroy();
  hero.SetPosition({-4, 0, 0});
  RunFor(1);
  EXPECT_TRUE(isShown(front));
}

}  // namespace
}  // namespace grimvale
