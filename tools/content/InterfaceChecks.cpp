#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/interface/anchoring/ScreenSpaceUIReferences.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/maps/AreaView.h"

namespace grimvale {
namespace {

/// The least side of a button that a thumb can hit, in logical units on a screen 1080 wide.
constexpr float kThumb = 110;
/// The least size of a text that a player reads, in the same units. A fainter text is a mark in the background.
constexpr float kLeastText = 23, kLegible = 0.5f;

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

/// Reports the texts that are written, or may shrink, below the least size.
void ReportSmallTexts(const GameObject& object, const std::string& file, const std::string& path) {
  if (const Text* text = object.GetComponent<Text>(); text && text->color.a >= kLegible) {
    const float least = text->MinSize() > 0 ? std::min(text->MinSize(), text->FontSize()) : text->FontSize();
    if (least < kLeastText)
      LogError("{}: {} is a text of {}, smaller than the least that a player reads ({})", file, path, least, kLeastText);
  }
  for (const GameObject* child : object.Children())
    ReportSmallTexts(*child, file, path.empty() ? child->name : path + "/" + child->name);
}

void EachTemplate(Scene& scene, void (*report)(const GameObject&, const std::string&, const std::string&)) {
  Assets& assets = scene.GetAssets();
  for (const ContentFile* file : assets.files.Under("templates")) {
    if (file->ReadJson().Find("abstract")) continue;
    if (const GameObject* original = assets.FindTemplate(file->name)) report(*original, file->path, "");
  }
}

}  // namespace

CONTENT_CHECK(Buttons) { EachTemplate(scene, ReportSmallButtons); }

CONTENT_CHECK(Texts) { EachTemplate(scene, ReportSmallTexts); }

/// Each area of an act's chain has a button on that act's travel map, or a player cannot travel back to it; the dungeons and
/// landmarks are reached from their entrances.
CONTENT_CHECK(TravelMaps) {
  for (const AreaData* area : AllRows<AreaData>()) {
    if (area->IsSpecialDungeon) continue;
    const std::string map =
        area->Act > LevelManager::lastActID ? "AreaView_EndGame" : fmt::format("AreaView_Act{}", area->Act + 1);
    const GameObject* view = scene.GetAssets().FindTemplate(map);
    const auto buttons =
        view ? view->GetComponentsInChildren<AreaSelectButton>(Inactive::Include) : std::vector<AreaSelectButton*>();
    if (std::ranges::none_of(buttons, [&](const AreaSelectButton* button) { return button->sourceKey == area->Key; }))
      LogError(
          "templates/world/maps/{}.json: no AreaSelectButton has the sourceKey \"{}\", so its travel map leaves that area out",
          map, area->Key);
  }
}

/// A layer over the world keeps clear only of layers that there are and that settle before it: ones beneath it. Naming a later
/// one would let that one's elements settle onto its own, and naming one that is not there would clear of nothing.
CONTENT_CHECK(LayersOverTheWorld) {
  EachTemplate(scene, [](const GameObject& object, const std::string& file, const std::string&) {
    const ScreenSpaceUIReferences* references = object.GetComponent<ScreenSpaceUIReferences>();
    if (!references) return;
    const std::vector<std::vector<int>>& keepsClearOf = references->KeepsClearOf();
    if (std::ssize(keepsClearOf) > references->LayerCount())
      LogError("{}: keepsClearOf lists {} layers, and there are {}", file, keepsClearOf.size(), references->LayerCount());
    for (int layer = 0; layer < std::ssize(keepsClearOf); layer++) {
      for (const int other : keepsClearOf[layer]) {
        if (other < 0 || other >= layer)
          LogError("{}: layer {} keeps clear of layer {}, which is not one beneath it", file, layer, other);
      }
    }
  });
}

}  // namespace grimvale
