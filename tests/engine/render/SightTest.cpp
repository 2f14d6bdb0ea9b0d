#include "engine/assets/Assets.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/FramePainter.h"
#include "engine/render/models/ModelRenderer.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

/// A red ball standing on its feet, kept in sight and seen straight on from 20 units away on black, and a larger green ball to
/// stand near it.
class KeptInSight : public SceneFixture {
 protected:
  KeptInSight() {
    assets.files.AddFile("models/Dot.json", R"({"colors": {"skin": "#ff0000"},
        "shapes": [{"ball": 4, "color": "skin>skin", "glow": 1, "ink": true}]})");
    assets.files.AddFile("models/Standing.json", R"({"colors": {"skin": "#ff0000"},
        "shapes": [{"ball": 4, "at": [0, 2, 0], "color": "skin>skin", "glow": 1, "ink": true}]})");
    Spawn(R"({"at": [0, 2, -20], "Camera": {"background": "#000000"}})");
    figure =
        Spawn(R"({"ModelRenderer": {"model": "Standing", "style": "Plain", "keptInSight": true}})").GetComponent<ModelRenderer>();
  }
  void Stand(std::string_view style, float z) {
    Spawn(fmt::format(
        R"({{"at": [0, 2, {}], "scale": 3, "ModelRenderer": {{"model": "Dot", "style": "{}", "colors": {{"skin": "#00ff00"}}}}}})",
        z, style));
  }
  Texel At(int x) { return painter.Screenshot(scene, kSize).At(x, kSize.y / 2); }
  /// The first pixel right of the middle, along the middle row, that the figure alone does not cover.
  int BesideTheFigure() {
    int x = kSize.x / 2;
    while (At(x).r > 127 && At(x).g < 127) x++;
    return x;
  }

  static constexpr Int2 kSize{54, 96};
  GlSurface surface;
  FramePainter painter;
  ModelRenderer* figure;
};

TEST_F(KeptInSight, SceneryInFrontIsCutAwayRoundTheFigure) {
  const int beside = BesideTheFigure();
  Stand("Prop", -5);
  const SightCount count = painter.CountSight(scene, kSize);
  EXPECT_GT(count.own, 20);
  EXPECT_EQ(count.shown, count.own);
  EXPECT_EQ(At(kSize.x / 2).r, 255);
  EXPECT_LT(At(beside).g, 128) << "the cut reaches round the figure";
  EXPECT_EQ(At(kSize.x - 2).g, 255) << "and no further";

  figure->keptInSight = false;
  EXPECT_EQ(At(kSize.x / 2).g, 255) << "a figure that is not kept in sight stays hidden";
}

TEST_F(KeptInSight, SceneryBehindTheFigureStaysWhole) {
  const int beside = BesideTheFigure();
  Stand("Prop", 10);
  EXPECT_EQ(At(beside).g, 255);
  EXPECT_EQ(painter.CountSight(scene, kSize).outlined, 0);
}

TEST_F(KeptInSight, TheFigureShowsThroughACharacterInFrontAsASilhouette) {
  Stand("Character", -5);
  const SightCount count = painter.CountSight(scene, kSize);
  EXPECT_GT(count.own, 20);
  EXPECT_EQ(count.shown, 0);
  EXPECT_EQ(count.outlined, count.own);
  const Texel middle = At(kSize.x / 2);
  EXPECT_GT(middle.r, 60) << "a pale ghost over the green";
  EXPECT_GT(middle.g, 180);
  EXPECT_EQ(At(kSize.x - 2).r, 0) << "only where the figure is";
}

// Scenery that the cut cannot reach is drawn without it, so the test must not miss a box that covers the figure.
TEST(SightReach, TellsTheBoxesThatMayCoverTheFigureFromThoseThatCannot) {
  const Sight sight{.feet = {0, 0, 0}, .halfWidth = 0.8f, .height = 2.4f};
  const Vec3 eye{0, 25, -18};
  const struct {
    Bounds box;
    bool mayCut;
  } cases[] = {
      {{{-1, 0, -3}, {1, 5, -1}}, true},     // a tree just in front
      {{{-9, 0, -9}, {7, 2, 7}}, true},      // a whole chunk round him
      {{{1.5f, 0, -1}, {3, 6, 1}}, true},    // beside him, reaching into the cut
      {{{-1, 0, 0.5f}, {1, 6, 3}}, false},   // behind him
      {{{6, 0, -4}, {8, 6, -2}}, false},     // well to his side
      {{{-1, 0, -14}, {1, 1, -12}}, false},  // low, far in front
  };
  for (const auto& [box, mayCut] : cases) {
    EXPECT_EQ(sight.MayCut(box, eye), mayCut) << box.min.x << " " << box.min.z;
  }
  EXPECT_FALSE(Sight{}.MayCut(cases[0].box, eye)) << "without a figure";
}

}  // namespace
}  // namespace engine
