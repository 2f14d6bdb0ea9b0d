/*
 * Opens templates as pop-ups, lets each settle for some frames and photographs it into a grid. The
 * views share one scene and one interface, so each is destroyed before the next opens.
 */
#include <cstring>

#include "content/ContentCheck.h"
#include "engine/assets/ShippedContent.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/render/sprites/DrawListPainter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"
#include "game/interface/UIController.h"

namespace grimvale {
namespace {

constexpr int kViewLayer = 8, kSettlingFrames = 30, kColumns = 4;

// Draws the canvases as they stand into a target of the given size and reads the pixels back. The
// atlas comes before the list that is built on it, so it outlives it.
Bitmap Photograph(Gpu& gpu, Scene& scene, Int2 size) {
  const Vec2 logical = scene.Get<Screen>().LogicalSize();
  Atlas atlas;
  DrawList list(atlas);
  scene.Get<CanvasSystem>().Draw(list, static_cast<float>(size.x) / logical.x);
  RenderTarget target;
  target.Prepare(gpu, size);
  gpu.DrawInto(target);
  gpu.Clear(Color::Hex(0x3E7444));
  // Maps logical units to the range from -1 to 1: at a logical width of 1080, x = 540 lands on 0.
  DrawListPainter().Paint(gpu, list, Compose({-1, -1, 0}, kNoRotation, {2.f / logical, 1.f}));
  Bitmap picture(size);
  const std::vector<uint8_t> bytes = target.Read(gpu);
  std::memcpy(picture.texels.data(), bytes.data(), bytes.size());
  return picture;
}

}  // namespace

/// Each named template as a pop-up over a plain field, with no game behind it; by default the kit.
CONTACT_SHEET(views) {
  const std::vector<std::string> views = names.empty() ? std::vector<std::string>{"KitSampler"} : names;
  const int count = static_cast<int>(views.size());
  const Int2 size = count == 1 ? Int2(1080, 1920) : Int2(540, 960);
  // Five views make 4 columns and 2 rows of 540 by 960, a sheet of 2160 by 1920.
  Bitmap sheet(size * Int2(std::min(count, kColumns), (count + kColumns - 1) / kColumns));
  Gpu gpu(Path(SourceFolder()) / "content/shaders");
  scene.Instantiate("Interface");
  for (int i = 0; i < count; i++) {
    const Ref<GameObject> view = UIController::PopupUI(views[i], kViewLayer);
    for (int frame = 0; frame < kSettlingFrames; frame++) scene.Step(kPhysicsStep);
    sheet.Blend(Photograph(gpu, scene, size), size * Int2(i % kColumns, i / kColumns));
    if (view) view->Destroy();
  }
  return sheet;
}

}  // namespace grimvale
