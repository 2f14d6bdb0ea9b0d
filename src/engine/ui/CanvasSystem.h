#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ActiveList.h"
#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class DrawList;
class GameObject;
class RectTransform;
class Scene;

/// Walks the canvases in draw order: to draw them, to find what lies under the pointer and to tell what is on show.
class CanvasSystem {
 public:
  explicit CanvasSystem(Scene& scene) : scene(scene) {}

  /// An interface object that the player can see.
  struct Shown {
    GameObject* object;
    /// What clipping and the screen's edges leave of its rectangle, in logical units.
    Rect area;
    /// Its words, if it is a text.
    std::string text;
    /// Whether it handles presses or drags.
    bool pressable;
    /// What its parents' clipping leaves of the screen.
    Rect clip;
    /// How opaque it is drawn, its group's and its own colour's alpha together; 0 for what draws nothing.
    float opacity;
  };

  /// Resets the list and fills it, in logical units from the screen's bottom left, for a picture of so many pixels a unit. What
  /// lies behind an opaque graphic that covers the whole screen is left out.
  void Draw(DrawList& list, float pixelsPerUnit);
  /// Whether the last Draw found such a graphic, so that nothing behind the interface can show.
  bool CoversScreen() const { return coversScreen; }
  /// The foremost object that takes the pointer at a point of the screen.
  GameObject* HitTest(Vec2 logical);
  /// Back to front. What is merely covered by something else is included.
  std::vector<Shown> ListShown();

 private:
  friend class Canvas;

  static constexpr size_t kNoElement = SIZE_MAX;

  /// A rectangle with all that it inherits.
  struct Entry {
    RectTransform* rect = nullptr;
    Rect clip;
    float alpha = 1;
    int order = 0;
    size_t placeInTree = 0;
    /// The place in the tree of the world-anchored element that the rectangle belongs to, if any.
    size_t element = kNoElement;
    /// Whether each child starts an element of its own.
    bool childrenAreElements = false;
    bool takesPointer = true;
    /// The looks of the rectangle and its parents, as a scaling and a shift of the screen.
    float zoom = 1;
    Vec2 shift{0.f};
  };

  void Collect();
  void Gather();
  /// Leaves out the world-anchored elements that the interface drawn after them would cut through, and, if it may, moves the
  /// buttons among them out from under it. Says whether it moved any.
  bool LeaveOutCovered(bool mayMove);
  static bool IsPressable(const Entry& entry);
  /// Moves an element's root across the screen, in logical units.
  bool Move(size_t element, Vec2 move);
  void Collect(const GameObject& object, Entry entry);
  Mat4 TransformOf(const Entry& entry) const;
  /// The foremost entry that hides the whole screen, or the end.
  std::vector<Entry>::const_iterator FindCover(const Rect& screen) const;

  Scene& scene;
  ActiveList<Canvas> roots;
  std::vector<Entry> entries;
  Mat4 toScreen{1.f};
  bool coversScreen = false;
};

}  // namespace engine
