#include "common/Tidiness.h"

#include "common/Driver.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace grimvale {
namespace {

/// The least side of a button that a thumb can hit, in logical units on a screen 1080 wide.
constexpr float kThumb = 110;
/// The least size of a text that a player reads, in logical units on a screen 1080 wide.
constexpr float kLeastText = 23;
/// How far words may reach into another's before they count as overlapping, and beyond the screen's edge.
constexpr float kTouch = 3;
/// What is drawn at least this opaque hides what lies behind it; a text fainter than legible is a mark in the background.
constexpr float kOpaque = 0.9f, kLegible = 0.5f, kInvisible = 0.05f;

struct Placed {
  const CanvasSystem::Shown* shown;
  /// On the screen, before clipping.
  Rect area;
};

/// Where a text's lines lie on the screen; as its rectangle when it is not turned.
Rect WordsOnScreen(RectTransform& rect, Text& text) {
  const Rect local = rect.LocalRect(), screen = rect.ScreenRect(), words = text.WordsArea();
  const Vec2 scale = screen.Size() / glm::max(local.Size(), Vec2(1e-3f));
  return {screen.min + (words.min - local.min) * scale, screen.min + (words.max - local.min) * scale};
}

/// How large its smallest letters are drawn on the screen, in logical units.
float ShownSize(const CanvasSystem::Shown& shown, Text& text) {
  RectTransform& rect = RectTransform::Of(*shown.object);
  const Vec2 scale = rect.ScreenRect().Size() / glm::max(rect.LocalRect().Size(), Vec2(1e-3f));
  return text.ShownSize() * std::min(scale.x, scale.y);
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.max.x - both.min.x > kTouch && both.max.y - both.min.y > kTouch;
}

/// Whether some of a rectangle lies outside a frame, such as the screen.
bool Beyond(const Rect& area, const Rect& frame) {
  if (area.IsEmpty()) return false;
  return area.min.x < frame.min.x - kTouch || area.max.x > frame.max.x + kTouch || area.min.y < frame.min.y - kTouch ||
         area.max.y > frame.max.y + kTouch;
}

/// Whether it follows something in the world, which may well stand at the screen's edge.
bool OverWorld(const GameObject& object) { return object.GetComponentInParent<ScreenSpaceUIElement>(); }

std::string Describe(const CanvasSystem::Shown& shown) {
  const GameObject* parent = shown.object->Parent();
  const std::string text = PlainText(shown.text);
  return fmt::format("{}/{}{}", parent ? parent->name : "", shown.object->name, text.empty() ? "" : " \"" + text + "\"");
}

class Inspection {
 public:
  explicit Inspection(Scene& scene)
      : canvases(scene.Get<CanvasSystem>()), screen{Vec2(0.f), scene.Get<Screen>().LogicalSize()}, shown(canvases.ListShown()) {
    for (const CanvasSystem::Shown& each : shown) {
      if (Text* text = each.object->GetComponent<Text>(); text && !each.text.empty() && each.opacity > kInvisible)
        CheckText(each, *text);
      // Only buttons: a list scrolls by its whole area, and a word that explains itself is tapped among its neighbours.
      if (each.pressable && each.object->GetComponent<Button>()) CheckButton(each);
    }
    CheckCrossings();
  }

  std::vector<std::string> faults;

 private:
  void CheckText(const CanvasSystem::Shown& each, Text& text) {
    if (Contains(PlainText(each.text), "TRANSLATION AT")) faults.push_back("an untranslated term: " + Describe(each));
    if (!text.Fits()) faults.push_back("a text that runs over its room: " + Describe(each));
    // A faint mark in the background, such as a record's identifier, is not there to be read.
    if (const float size = ShownSize(each, text); size < kLeastText - 0.5f && each.opacity >= kLegible)
      faults.push_back(fmt::format("a text of {:.0f}, smaller than the least ({:.0f}): {}", size, kLeastText, Describe(each)));
    // What follows the world may stand at the screen's edge, and drift under the interface or over its like.
    if (OverWorld(*each.object)) return;
    const Rect area = WordsOnScreen(RectTransform::Of(*each.object), text);
    if (Beyond(each.clip.Intersection(area), screen)) faults.push_back("a text cut by the screen's edge: " + Describe(each));
    // In a list, words that scroll past its edge are cut as they should be.
    if (Beyond(area, each.clip) && !each.object->GetComponentInParent<ScrollView>())
      faults.push_back("a text cut by its frame: " + Describe(each));
    // A faint mark, such as the player's identifier at the bottom, lies behind what is read.
    if (each.opacity >= kLegible) words.push_back({&each, area});
  }

  void CheckButton(const CanvasSystem::Shown& each) {
    GameObject* hit = canvases.HitTest(each.area.Center());
    if (!hit || !hit->IsWithin(*each.object)) return;
    const Rect whole = RectTransform::Of(*each.object).ScreenRect();
    if (whole.Width() < kThumb - 0.5f || whole.Height() < kThumb - 0.5f)
      faults.push_back(
          fmt::format("a button of {:.0f} x {:.0f}, too small for a thumb: {}", whole.Width(), whole.Height(), Describe(each)));
    if (Beyond(whole.Intersection(each.clip), screen)) faults.push_back("a button cut by the screen's edge: " + Describe(each));
  }

  /// Two texts collide where their words cross and nothing opaque was drawn between them over the crossing.
  void CheckCrossings() {
    for (size_t i = 0; i < words.size(); i++) {
      for (size_t j = i + 1; j < words.size(); j++) {
        const Rect a = words[i].area.Intersection(words[i].shown->clip), b = words[j].area.Intersection(words[j].shown->clip);
        if (!Overlap(a, b)) continue;
        const Rect crossing = a.Intersection(b);
        const bool hidden = std::any_of(words[i].shown + 1, words[j].shown, [&](const CanvasSystem::Shown& between) {
          return between.opacity >= kOpaque && between.text.empty() &&
                 between.area.Intersection(crossing).Size() == crossing.Size();
        });
        if (!hidden)
          faults.push_back("texts over each other: " + Describe(*words[i].shown) + " and " + Describe(*words[j].shown));
      }
    }
  }

  CanvasSystem& canvases;
  const Rect screen;
  const std::vector<CanvasSystem::Shown> shown;
  std::vector<Placed> words;
};

}  // namespace

std::vector<std::string> Untidiness(Scene& scene) { return Inspection(scene).faults; }

}  // namespace grimvale
