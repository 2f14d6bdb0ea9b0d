#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"

namespace grimvale {
namespace {

/// The least side of a button that a thumb can hit, in logical units on a screen 1080 wide.
constexpr float kThumb = 110;

/// Reports the buttons of a fixed size below a thumb's. What stretches, fits, flexes, fills a layout across or sits in a grid's
/// cell is sized only when it is shown, and is left to the driver's look at the screens.
void ReportSmallButtons(const GameObject& object, const std::string& file, const std::string& path) {
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect && object.GetComponent<Button>()) {
    const GameObject* parent = object.Parent();
    const StackLayout* stack = parent ? parent->GetComponent<StackLayout>() : nullptr;
    const bool sizedByParent = (parent && parent->GetComponent<GridLayout>()) || (stack && stack->StretchesChildren());
    const Anchor& anchor = rect->GetAnchor();
    if (!sizedByParent && anchor.min == anchor.max && !rect->Fits(0) && !rect->Fits(1) && rect->flex == 0) {
      const Vec2 size = rect->Size();
      if (size.x < kThumb || size.y < kThumb)
        LogError("{}: {} is a button of {} x {}, smaller than a thumb ({})", file, path, size.x, size.y, kThumb);
    }
  }
  for (const GameObject* child : object.Children())
    ReportSmallButtons(*child, file, path.empty() ? child->name : path + "/" + child->name);
}

}  // namespace

CONTENT_CHECK(Buttons) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under("templates")) {
    if (file->ReadJson().Find("abstract")) continue;
    if (const GameObject* original = assets.FindTemplate(file->name)) ReportSmallButtons(*original, file->path, "");
  }
}

}  // namespace grimvale
