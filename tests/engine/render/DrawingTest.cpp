/*
 * Checks what ends up on screen, from camera placement to the colour of a finished pixel. The
 * first test works on the camera's numbers alone; the others render a small picture through
 * FramePainter and read its middle texel. The painter's draw call counter tells them, besides,
 * whether hidden things were left out. Since the counter belongs to the last picture, a test has
 * to render before it reads it.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/FramePainter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using Cameras = SceneFixture;

TEST_F(Cameras, FrameTheTargetLagBehindItAndShakeInRealTime) {
  GameObject &hero = scene.CreateObject("Hero"), &rig = scene.Instantiate("CameraRig");
  rig.GetComponentInChildren<VirtualCamera>()->follow = &hero;
  const Camera& camera = *Camera::Main(scene);
  // The aim is a point 2 ahead of the hero; its third coordinate in the viewport is its depth, 31
  // when the camera rests.
  const auto aim = [&] { return camera.WorldToViewport(hero.Position() + Vec3(0, 0, 2)); };
  Frames(1);
  EXPECT_LT(Distance(aim(), {0.5f, 0.5f, 31}), 1e-3f);
  // At that depth the right edge of the view is at x = 6.7, so a box round x = 7 still reaches
  // into it and one round x = 9 does not.
  EXPECT_NEAR(camera.ViewportToWorld({1, 0.5f, 31}).x, 6.7f, 0.05f);
  EXPECT_TRUE(camera.Sees(Bounds::Around({7, 0, 2}, Vec3(1))));
  EXPECT_FALSE(camera.Sees(Bounds::Around({9, 0, 2}, Vec3(1))));

  hero.SetPosition({3, 0, 0});
  Frames(1);
  // One frame after the jump the hero is still off centre, which shows the lag; two seconds later
  // the camera has caught up.
  EXPECT_GT(aim().x, 0.6f);
  RunFor(2);
  EXPECT_NEAR(aim().x, 0.5f, 1e-3f);

  const Vec3 rest = camera.Position();
  // With game time standing still, a shake that ran on it would neither move the camera nor end.
  scene.time.scale = 0;
  rig.GetComponentInChildren<ImpulseSource>()->Shake();
  Frames(1);
  EXPECT_GT(Distance(camera.Position(), rest), 0.05f);
  RunFor(0.3f);
  EXPECT_LT(Distance(camera.Position(), rest), 1e-3f);
}

/// An unlit red ball in the middle of a black picture.
class Drawing : public SceneFixture {
 protected:
  // The model file has to be there before the renderer that names it is spawned.
  Drawing() {
    assets.files.AddFile("models/Dot.json", R"({"colors": {"skin": "#ff0000"},
        "shapes": [{"ball": 4, "color": "skin>skin", "glow": 1, "ink": true}]})");
    Spawn(R"({"at": [0, 0, -20], "Camera": {"background": "#000000"}})");
    ball = Spawn(R"({"ModelRenderer": {"model": "Dot", "style": "Plain"}})").GetComponent<ModelRenderer>();
  }
  std::array<int, 3> Middle() {
    // Takes a new picture on every call, and so sets the draw call counter anew.
    const Texel texel = painter.Screenshot(scene, {27, 48}).At(13, 24);
    return {texel.r, texel.g, texel.b};
  }
  static auto Is(int r, int g, int b) {
    // Allows 2 either way for rounding in blending and colour conversion.
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return testing::ElementsAre(near(r), near(g), near(b));
  }

  // Members are built in this order and destroyed in reverse, so the surface is there for the
  // painter's whole life.
  GlSurface surface;
  FramePainter painter;
  ModelRenderer* ball;
};

TEST_F(Drawing, ARenderersLooksReachThePicture) {
  EXPECT_THAT(Middle(), Is(255, 0, 0));
  EXPECT_EQ(painter.gpu.counters.drawCalls, 1);
  ball->Object().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(Middle(), Is(255, 0, 0)) << "a mirror must not turn it inside out";
  ball->alpha = 0.5f;
  // Half of 255 over a black background gives 128.
  EXPECT_THAT(Middle(), Is(128, 0, 0));
  ball->alpha = 1;
  ball->SetColors({{"skin", Color::Hex(0x00FF00)}});
  // The tint halves the green to 128, and the emission adds 0x40, which is 64, of blue.
  ball->block = {.tint = Color::Hex(0x808080), .emission = Color::Hex(0x000040)};
  EXPECT_THAT(Middle(), Is(0, 128, 64));
  ball->block = {};
  ball->FlashWhite();
  // The flash mixes in 80 percent white: red and blue rise from 0 to 204, while green is already
  // full.
  EXPECT_THAT(Middle(), Is(204, 255, 204));
  RunFor(0.2f);
  EXPECT_THAT(Middle(), Is(0, 255, 0));
  // Moving the bone and not the object shows that culling goes by where the figure really is.
  ball->RootBone()->SetLocalPosition({50, 0, 0});
  EXPECT_THAT(Middle(), Is(0, 0, 0));
  EXPECT_EQ(painter.gpu.counters.drawCalls, 0);
}

// Each hit used to start the flash afresh, so that a figure under steady fire stayed a flat white shape.
TEST_F(Drawing, AFigureUnderSteadyFireFlashesBrieflyAndKeepsItsColoursBetweenFlashes) {
  ball->SetColors({{"skin", Color::Hex(0xFF0000)}});
  int plain = 0, flashes = 0, longest = 0, run = 0;
  for (int frame = 0; frame < 120; frame++) {
    if (frame % 3 == 0) ball->FlashWhite();  // twenty hits a second
    // The figure is pure red, so any green in the pixel comes from the flash.
    const int white = Middle()[1];
    EXPECT_LE(white, 206) << "no brighter than one flash";
    if (white <= 2) plain++, run = 0;
    // The threshold lies just under the peak of 204, so a flash is counted at its brightest and
    // not while it fades.
    flashes += white > 190;
    // Measures the longest unbroken stretch of whitened frames; a plain frame has set run back to
    // 0 just above. At 60 frames a second 0.12 s is a little over 7 frames, hence the limit of 8.
    longest = std::max(longest, run += white > 2);
    Frames(1);
  }
  EXPECT_GE(plain, 60) << "its own colours at least half the time";
  EXPECT_LE(longest, 8) << "a flash lasts 0.12 s";
  EXPECT_THAT(flashes, testing::AllOf(testing::Ge(6), testing::Le(7))) << "the hits still show, a flash every 0.3 s";
}

// The first frame also readies the driver for every kind of draw, the ball's among them, and none of that may show or count.
TEST_F(Drawing, TheFirstFrameRehearsesOutOfSight) {
  // The ball is moved away before anything is painted, because this test needs the painter's very
  // first picture.
  ball->RootBone()->SetLocalPosition({50, 0, 0});
  const Bitmap first = painter.Screenshot(scene, {27, 48});
  EXPECT_TRUE(std::ranges::all_of(first.texels, [](Texel texel) { return texel.r + texel.g + texel.b == 0; }));
  EXPECT_EQ(painter.gpu.counters.drawCalls, 0);
  ball->RootBone()->SetLocalPosition({0, 0, 0});
  EXPECT_THAT(Middle(), Is(255, 0, 0));
}

TEST_F(Drawing, ACameraShowsItsOwnLayersInAPanel) {
  ball->Object().SetLayer(Layer::Named("Minimap"));
  // The main camera does not draw this layer, so red can reach the picture later only through the
  // panel.
  EXPECT_THAT(Middle(), Is(0, 0, 0));
  // This camera hangs 20 above the ball, looks straight down and draws into a texture of its own.
  GameObject& above = Spawn(R"({"at": [0, 20, 0], "turn": [90, 0, 0],
      "Camera": {"layers": ["Minimap"], "orthographicSize": 4, "textureSize": 64}})");
  GameObject& canvas = Spawn(R"({"RectTransform": {}, "Canvas": {},
      "children": {"Map": {"RectTransform": {"size": 400}, "CameraImage": {"round": true}}}})");
  canvas.GetComponentInChildren<CameraImage>()->camera = above.GetComponent<Camera>();
  Frames(1);
  EXPECT_THAT(Middle(), Is(255, 0, 0));
}

TEST_F(Drawing, AnOpaqueCoverOverTheWholeScreenSparesTheWorld) {
  // Later children are drawn over earlier ones, so Cover hides Behind as well as the ball.
  GameObject& canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}, "children": {
      "Behind": {"RectTransform": {"size": 100}, "Image": {"color": "#00FF00"}},
      "Cover": {"RectTransform": {"anchor": "stretch"}, "Image": {"color": "#0000FF"}}}})");
  Image& cover = *canvas.FindChild("Cover")->GetComponent<Image>();
  EXPECT_THAT(Middle(), Is(0, 0, 255));
  EXPECT_EQ(painter.gpu.counters.drawCalls, 1) << "neither the ball nor what the cover hides";

  const auto showsTheBall = [&] {
    // A picture must be taken first to refresh the counter. Two calls are one for the ball and one
    // for the interface.
    Middle();
    return painter.gpu.counters.drawCalls == 2;
  };
  cover.SetAlpha(0.5f);
  EXPECT_TRUE(showsTheBall()) << "translucent";
  // Each change is undone before the next, so that one reason at a time keeps the cover from
  // hiding the world.
  cover.SetAlpha(1);
  cover.gradient.stops = {{0, kWhite}, {1, kWhite.WithAlpha(0.5f)}};
  EXPECT_TRUE(showsTheBall()) << "a translucent stop";
  cover.gradient = {};
  // The cover is stretched to its parent, so a size delta of -2 makes it 2 narrower than the
  // screen.
  cover.Object().GetComponent<RectTransform>()->SetSizeDelta({-2, 0});
  EXPECT_TRUE(showsTheBall()) << "an edge left open";
  cover.Object().GetComponent<RectTransform>()->SetSizeDelta({0, 0});
  cover.Object().SetRotation(AngleAxis(10, kForward));
  EXPECT_TRUE(showsTheBall()) << "turned";
  cover.Object().SetRotation(kNoRotation);
  EXPECT_THAT(Middle(), Is(0, 0, 255));
}

}  // namespace
}  // namespace engine
