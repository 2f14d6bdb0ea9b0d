#include "bench/Budget.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/UIController.h"
#include "game/services/Stage.h"

namespace grimvale {

MEASURE(Interface) {
  Assets assets(ShippedContentRoots());
  Scene scene(assets);
  const Stage stage(scene);
  scene.Instantiate("Interface");
  GameObject& layer = UIController::GetRectTransformWithLayer(1)->Object();
  Atlas atlas;
  DrawList list(atlas);
  const auto frame = [&] {
    scene.Step(kPhysicsStep);
    scene.Get<CanvasSystem>().Draw(list, 0.5f);
  };

  Samples opening, showing, moving;
  for (int run = 0; run < 20; run++) {
    layer.DestroyChildren();
    frame();
    opening.TimeThread([&] {
      GameObject* content = scene.Instantiate("ScrollGrid", {&layer}).FindDescendant("Content");
      for (int card = 0; card < 200; card++) scene.Instantiate("Card", {content});
      frame();
    });
    showing.TimeThread(frame);
  }
  Report("opening a list of 200 cards", opening.Median(), "ms");
  Report("a frame of that list, before painting", showing.Median(), "ms");

  layer.DestroyChildren();
  for (int bar = 0; bar < 300; bar++) scene.Instantiate("Bar", {&layer});
  for (int run = 0; run < 100; run++) {
    moving.TimeThread([&] {
      for (int i = 0; i < layer.ChildCount(); i++) layer.Child(i).SetLocalPosition(Vec3(run, i * 6 - 900, 0));
      frame();
    });
  }
  Report("a frame of 300 moving bars, before painting", moving.Median(), "ms");
}

}  // namespace grimvale
