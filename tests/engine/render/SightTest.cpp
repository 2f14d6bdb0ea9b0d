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
    figure = Spawn(R"({"ModelRenderer": {"model": "Standing", "style": "Plain", "keptInSight": true}})")
                 .GetComponent<ModelRenderer>();
  }
  void Stand(std::string_view style, float z) {
    Spawn(fmt::format(R"({{"at": [0, 2, {}], "scale": 3, "ModelRenderer": {{"model": "Dot", "style": "{}", "colors": {{"skin": "#00ff00"}}}}}})",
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

}  // namespace
}  // namespace engine
