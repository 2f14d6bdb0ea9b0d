/*
 * Checks that a particle system on a canvas keeps running while the scene's time stands still, and
 * that its particles are drawn in canvas units.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/render/sprites/DrawList.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using ParticleGraphicTest = SceneFixture;

TEST_F(ParticleGraphicTest, RunsInAPauseAndDrawsInLogicalUnitsRoundItsPivot) {
  scene.time.scale = 0;
  GameObject& canvas = Spawn(R"({"Canvas": {}, "children": {"Sparks": {"ParticleGraphic": {},
    "ParticleSystem": {"emitters": [{"count": 1, "life": 2, "speed": 100, "size": 20}]}}}})");
  Frames(61);
  Atlas atlas;
  DrawList list(atlas);
  canvas.GetComponentInChildren<ParticleGraphic>()->Draw(list, {});
  ASSERT_EQ(list.Vertices().size(), 4u);
  // After a second at speed 100 the centre is at (0, 100); half the size of 20 gives this corner.
  EXPECT_LT(Distance(list.Vertices()[0].position, {-10, 90, 0}), 0.01f);
}

}  // namespace
}  // namespace engine
