#include "engine/ui/CanvasSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/sprites/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FreePlace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace engine {
namespace {

constexpr float kInvisible = 0.002f;
/// How far outlines and overflowing text may reach beyond a rectangle.
constexpr float kOverhang = 120;
const Rect kEverywhere{Vec2(-1e6f), Vec2(1e6f)};
/// How far a button moved out from under the interface keeps from its panels.
constexpr float kClearOfPanels = 8;

}  // namespace

void CanvasSystem::Collect() {
  scene.Get<LayoutQueue>().Flush();
  toScreen = scene.Get<Screen>().WorldToLogical();
  Gather();
  // A button moved out from under the interface changes what its own rectangles clip, so they are gathered again.
  if (LeaveOutCovered(true)) {
    Gather();
    LeaveOutCovered(false);
  }
}

void CanvasSystem::Gather() {
  entries.clear();
  roots.ForEach([&](Canvas& root) {
    if (!root.GetRect().ParentRect()) Collect(root.Object(), {.clip = kEverywhere});
  });
  if (!std::ranges::is_sorted(entries, {}, &Entry::order)) {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.order, entry.placeInTree); });
  }
}

void CanvasSystem::Collect(const GameObject& object, Entry entry) {
  if (!object.IsActive()) return;
  if (RectTransform* rect = RectTransform::Find(&object)) {
    if (const Canvas* canvas = rect->canvas) {
      if (!canvas->IsEnabled()) return;
      if (canvas->order) std::tie(entry.order, entry.clip) = std::pair(*canvas->order, kEverywhere);
    }
    if (const CanvasGroup* group = rect->group) {
      entry.alpha *= group->alpha;
      entry.takesPointer &= group->takesPointer;
      if (entry.alpha <= kInvisible) return;
    }
    if (rect->look.scale != 1) {
      entry.shift += rect->ScreenRect().Center() * entry.zoom * (1 - rect->look.scale);
      entry.zoom *= rect->look.scale;
    }
    entry.alpha *= rect->look.alpha;
    entry.rect = rect;
    entry.placeInTree = entries.size();
    if (std::exchange(entry.childrenAreElements, false)) entry.element = entry.placeInTree;
    if (rect->canvas && rect->canvas->beneathInterface) entry.childrenAreElements = true;
    entries.push_back(entry);
    if (rect->clip) entry.clip = entry.clip.Intersection(rect->OwnArea().Bounds(toScreen * object.WorldMatrix()));
    if (entry.clip.IsEmpty()) return;
  }
  for (int i = 0; i < object.ChildCount(); i++) Collect(object.Child(i), entry);
}

// A label or a bar that slid under the head-up display would read through the gaps between its panels and texts, so it is
// left out whole while any part of it meets one. Only graphics of the same order count: what has an order of its own (a flight of
// coins, a hint) passes over the world for a moment, and what is as large as half the screen is a backdrop, not a panel.
// A button is never left out, since the player may need it where he stands: it moves to the nearest place that the panels leave
// free, and stays where it is only when the screen has none.
bool CanvasSystem::LeaveOutCovered(bool mayMove) {
  if (std::ranges::none_of(entries, [](const Entry& entry) { return entry.element != kNoElement; })) return false;
  const Rect screen{Vec2(0.f), scene.Get<Screen>().LogicalSize()};
  const float backdrop = 0.5f * screen.Width() * screen.Height();
  struct Element {
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    bool meets = false, pressable = false;
    std::vector<Rect> panels;
  };
  // An element's rectangles stand together in the list, so the one met last is nearly always the one wanted.
  std::vector<std::pair<size_t, Element>> elements;
  const auto find = [&](size_t index) -> Element& {
    if (elements.empty() || elements.back().first != index) {
      const auto seen = std::ranges::find(elements, index, &std::pair<size_t, Element>::first);
      if (seen != elements.end()) return seen->second;
      elements.emplace_back(index, Element{});
    }
    return elements.back().second;
  };
  std::vector<Rect> panels;
  int order = entries.empty() ? 0 : entries.back().order;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->order != std::exchange(order, entry->order)) panels.clear();
    Element* element = entry->element == kNoElement ? nullptr : &find(entry->element);
    if (element && IsPressable(*entry)) element->pressable = true;
    const Graphic* graphic = entry->rect->graphic;
    if (!graphic || !graphic->IsEnabled() || entry->alpha * graphic->color.a <= kInvisible) continue;
    const Rect drawn = entry->rect->OwnArea().Bounds(TransformOf(*entry)).Intersection(entry->clip);
    const Rect area = drawn.Intersection(screen);
    if (area.IsEmpty()) continue;
    if (!element) {
      if (area.Width() * area.Height() < backdrop) panels.push_back(area);
      continue;
    }
    element->bounds = {glm::min(element->bounds.min, drawn.min), glm::max(element->bounds.max, drawn.max)};
    if (!element->meets && std::ranges::any_of(panels, [&](const Rect& panel) { return !panel.Intersection(area).IsEmpty(); })) {
      element->meets = true;
      element->panels = panels;
    }
  }
  std::vector<size_t> covered;
  bool moved = false;
  for (const auto& [index, element] : elements) {
    if (!element.meets) continue;
    if (!element.pressable) {
      covered.push_back(index);
    } else if (mayMove) {
      const std::optional<Vec2> move = FreePlace(element.bounds, element.panels, screen, kClearOfPanels);
      if (move && *move != Vec2(0.f)) moved |= Move(index, *move);
    }
  }
  if (!covered.empty()) {
    std::erase_if(entries, [&](const Entry& entry) { return std::ranges::find(covered, entry.element) != covered.end(); });
  }
  return moved;
}

bool CanvasSystem::IsPressable(const Entry& entry) {
  const RectTransform& rect = *entry.rect;
  if (!entry.takesPointer || rect.OwnArea().IsEmpty()) return false;
  return rect.graphic ? rect.graphic->TakesPointer() : Input::HasHandler(rect.Object());
}

bool CanvasSystem::Move(size_t element, Vec2 move) {
  const auto root = std::ranges::find(entries, element, &Entry::placeInTree);
  if (root == entries.end()) return false;
  GameObject& object = root->rect->Object();
  const RectTransform* parent = root->rect->ParentRect();
  if (!parent) return false;
  const Vec2 origin = root->rect->ScreenRect().Center();
  const Vec2 step = parent->ScreenToLocal(origin + move) - parent->ScreenToLocal(origin);
  object.SetLocalPosition(object.LocalPosition() + Vec3(step, 0.f));
  return true;
}

Mat4 CanvasSystem::TransformOf(const Entry& entry) const {
  const Mat4 transform = toScreen * entry.rect->Object().WorldMatrix();
  return entry.zoom == 1 ? transform : Compose({entry.shift, 0.f}, kNoRotation, Vec3(entry.zoom)) * transform;
}

// Whatever a full-screen cover hides costs nothing to leave out, and the world behind the interface need not be painted at all:
// the map that covers an area's build would otherwise hide several frames of painting.
std::vector<CanvasSystem::Entry>::const_iterator CanvasSystem::FindCover(const Rect& screen) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const Graphic* graphic = entry->rect->graphic;
    if (!graphic || entry->alpha < 1 || !graphic->IsOpaque()) continue;
    const Mat4 transform = TransformOf(*entry);
    // Turned, the rectangle's bounds would claim more than it covers.
    if (std::abs(transform[0].y) > 1e-4f || std::abs(transform[1].x) > 1e-4f) continue;
    const Rect covered = entry->rect->OwnArea().Bounds(transform).Intersection(entry->clip);
    if (covered.Contains(screen.min) && covered.Contains(screen.max)) return std::prev(entry.base());
  }
  return entries.end();
}

void CanvasSystem::Draw(DrawList& list, float pixelsPerUnit) {
  Collect();
  list.Reset(pixelsPerUnit);
  const Rect screen{Vec2(0.f), scene.Get<Screen>().LogicalSize()};
  const auto cover = FindCover(screen);
  coversScreen = cover != entries.end();
  for (const Entry& entry : std::ranges::subrange(coversScreen ? cover : entries.begin(), entries.end())) {
    Graphic* graphic = entry.rect->graphic;
    if (!graphic) continue;
    const Mat4 transform = TransformOf(entry);
    const Rect area = entry.rect->OwnArea(), bounds = area.Bounds(transform);
    if (entry.clip.Intersection(screen).Intersection({bounds.min - kOverhang, bounds.max + kOverhang}).IsEmpty()) continue;
    list.SetTransform(transform);
    list.SetClip(entry.clip);
    list.SetAlpha(entry.alpha);
    Guarded("drawing the interface", [&] { graphic->Draw(list, area); });
  }
}

GameObject* CanvasSystem::HitTest(Vec2 logical) {
  Collect();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const RectTransform& rect = *entry->rect;
    if (!entry->takesPointer || !entry->clip.Contains(logical) || rect.OwnArea().IsEmpty()) continue;
    if (!rect.OwnArea().Contains(rect.ScreenToLocal(logical))) continue;
    if (IsPressable(*entry)) return &rect.Object();
  }
  return nullptr;
}

std::vector<CanvasSystem::Shown> CanvasSystem::ListShown() {
  Collect();
  const Rect screen{Vec2(0.f), scene.Get<Screen>().LogicalSize()};
  std::vector<Shown> shown;
  for (const Entry& entry : entries) {
    GameObject& object = entry.rect->Object();
    const Rect area = entry.rect->ScreenRect().Intersection(entry.clip).Intersection(screen);
    if (area.min.x > area.max.x || area.min.y > area.max.y) continue;
    const Graphic* graphic = entry.rect->graphic;
    const float opacity = graphic && graphic->IsEnabled() ? entry.alpha * graphic->color.a : 0;
    shown.push_back({&object, area, graphic && graphic->color.a > kInvisible ? graphic->VisibleText() : std::string(),
                     entry.takesPointer && Input::HasHandler(object), entry.clip, opacity});
  }
  return shown;
}

}  // namespace engine
