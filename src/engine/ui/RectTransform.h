#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Anchor.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class LayoutQueue;

/// The sides of a rectangle that follow its content: its layout, or else its text or image.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// An interface object's rectangle, in logical units with y up. It decides the object's local position, which is the pivot, and
/// follows when that is written. Whatever is read, here or through the object, has been laid out first.
class RectTransform : public Component, public PoseDriver {
 public:
  static void Describe(Schema<RectTransform>& schema);
  /// The object's rectangle. One that has none is given one that fills its parent.
  static RectTransform& Of(GameObject& object);

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const;
  void SetSize(Vec2 wanted);
  void SetWidth(float width) { SetSizeDelta({width - AnchorArea().Width(), size.y}); }
  void SetHeight(float height) { SetSizeDelta({size.x, height - AnchorArea().Height()}); }
  /// The size beyond that of the anchor's area: the size itself when the anchor is a point.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
  void SetPivot(Vec2 fraction);
  const Anchor& GetAnchor() const { return anchor; }
  /// Keeps the pivot, the anchored position and the size delta.
  void SetAnchor(const Anchor& to);
  /// Fills the parent exactly.
  void Stretch();

  /// The rectangle round the pivot, in the object's own space.
  Rect LocalRect() const;
  /// The upright bounds on the screen, in logical units.
  Rect ScreenRect() const;
  /// The upright bounds on the screen of what this rectangle and the active ones below it draw; empty when they draw nothing.
  Rect DrawnScreenRect() const;
  /// A point of the screen, such as the pointer's, in the object's own space.
  Vec2 ScreenToLocal(Vec2 logical) const;

  /// Says that the content has changed size.
  void InvalidateLayout();
  /// Lays out whatever is waiting, in the whole scene. Reading a position does it too.
  void Settle() const override;

  /// Whether that side follows the content.
  bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

  /// A layout shares its spare room among its children in proportion to this.
  float flex = 0;
  /// Stays at its anchor inside a layout.
  bool ignoreLayout = false;
  /// Cuts off children, and their presses, at this rectangle's edges.
  bool clip = false;

  /// Changes how the subtree is drawn, about its centre, and neither its transform nor where it takes presses.
  struct Look {
    float scale = 1, alpha = 1;
  } look;

 private:
  friend class Canvas;
  friend class CanvasGroup;
  friend class CanvasSystem;
  friend class Graphic;
  friend class Layout;
  friend class LayoutQueue;

  static constexpr float kUnset = -1;

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Destroyed() override;
  void PositionWritten(Vec3 localPosition) override;
  void Reparented(GameObject* oldParent) override;
  void ChildrenChanged() override;
  void Validate(const Json& fields, Reader& reader) override;

  static RectTransform* Find(const GameObject* object);
  RectTransform* ParentRect() const;
  /// Whether the parent's layout places this rectangle.
  bool IsArranged() const;
  Rect OwnArea() const { return {-Pivot() * actualSize, (1.f - Pivot()) * actualSize}; }
  /// The anchor's area in the parent's space.
  Rect AnchorArea() const;
  float WantedWidth() const;
  float WantedHeight(float width) const;
  /// Works out the size and the object's position, and those of the children if the size changed.
  void Place();
  void PlaceChildren();
  void PlaceAt(const Rect& slot);
  void InvalidateParent();
  void UpdateLayout();

  /// A preset's name or fractions of the parent.
  Anchor anchor;
  /// The point that `at` places and that the object turns and scales about. It matches the anchor unless given.
  std::optional<Vec2> pivot;
  Vec2 at{0.f};
  /// Along a stretched side it adds to the parent's size.
  Vec2 size{0.f};
  /// Insets the anchor's area.
  Edges margin;
  Fit fit = Fit::None;

  /// What a layout or a fit has decided instead of `size`.
  Vec2 givenSize{kUnset};
  Vec2 actualSize{0.f};
  /// The local z, which only code sets.
  float depth = 0;
  bool placing = false, queued = false;
  LayoutQueue* queue = nullptr;
  // The enabled parts of the same object, which keep these up to date themselves.
  Graphic* graphic = nullptr;
  Layout* layout = nullptr;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
};

/// A component of an interface object.
class Widget : public Component {
 public:
  RectTransform& GetRect() const { return RectTransform::Of(Object()); }
};

}  // namespace engine
