#include "bench/Budget.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/dungeon/DungeonGenerator.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/FramePainter.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace grimvale {
namespace {

using namespace engine;

constexpr const char* kHero = R"({
  "turn": 140, "scale": 1.2, "LightPool": {}, "Animator": {"controller": "Hero"},
  "ModelRenderer": {"model": "Gunslinger", "detail": 1.4},
  "children": {
    "Hat": {"ModelRenderer": {"model": "BrimHat", "detail": 1.4}},
    "HandR": {"ModelRenderer": {"model": "Revolver"}}, "HandL": {"ModelRenderer": {"model": "Revolver"}}
  }
})";

/// Stands a ring of animated enemies round the hero.
void AddEnemies(Scene& scene, int count) {
  const std::vector<std::string> models{"Goblin", "Skeleton", "Slime", "Wolf", "Shaman", "Spider", "Bat", "BoneKing"};
  for (const std::string& model : models) {
    const std::string json =
        fmt::format(R"({{"ModelRenderer": {{"model": "{}"}}, "Animator": {{"controller": "Biped"}}}})", model);
    scene.GetAssets().files.AddFile("templates/Bench" + model + ".json", json);
  }
  for (int i = 0; i < count; i++) {
    const Vec3 place = Yaw(360.f * i / count + 120) * Vec3(0, 0, 3.5f + i % 2 * 1.5f) * Vec3(1, 1, 1.4f);
    scene.Instantiate("Bench" + models[i % models.size()], {.position = place, .rotation = LookRotation(-place)});
  }
}

}  // namespace

MEASURE(Frame) {
  Assets assets(ShippedContentRoots());
  assets.files.AddFile("templates/BenchHero.json", kHero);
  GlSurface surface;
  FramePainter painter;
  Scene scene(assets);
  scene.Instantiate("DungeonGenerator/Forest").GetComponent<DungeonGenerator>()->Build(scene.CreateObject("Level"), 1);
  scene.Instantiate("CameraRig").GetComponentInChildren<VirtualCamera>()->follow = &scene.Instantiate("BenchHero");
  AddEnemies(scene, 11);

  RenderTarget target;
  Samples frames;
  for (int i = 0; i < 90; i++) {
    frames.TimeClock([&] {
      scene.Step(kPhysicsStep);
      painter.Paint(scene, target, {540, 960});
      painter.gpu.Finish();
    });
  }
  ReportAtLeast("a forest with a hero and 11 enemies at 540 x 960, no interface", 1000 / frames.Median(), 30, "frames/s");
  ReportAtMost("its draw calls", painter.gpu.counters.drawCalls, 150, "calls");
  Report("its triangles", painter.gpu.counters.triangles, "triangles");
}

}  // namespace grimvale
