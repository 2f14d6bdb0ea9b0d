#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"

namespace engine {

/// Moves its content behind the content's parent, the viewport, by drag and wheel, and lets it glide on. It runs on real time.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  RectTransform* Content() const { return content; }
  /// From 0, which shows the content's left or bottom end, to 1.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 fraction);
  /// How much of the content's width and height is in view, up to 1.
  Vec2 VisibleFraction() const;

  /// In logical units a second.
  Vec2 velocity{0.f};

 private:
  void LateUpdate() override;
  void Disabled() override;
  void BeginDrag(const PointerEvent& event) override;
  void Drag(const PointerEvent& event) override;
  void EndDrag(const PointerEvent& event) override { dragging = false; }
  void Wheel(float notches) override;

  RectTransform& Viewport() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  /// The anchored positions that the content may rest at.
  Rect Range() const;
  /// The nearest such position.
  Vec2 Held(Vec2 position) const;

  Ref<RectTransform> content;
  bool horizontal = false, vertical = true;
  /// When off, the content may be moved any distance, for strips that wrap round.
  bool bounded = true;

  bool dragging = false;
  Vec2 lastPointer{0.f};
  /// How far the pointer has moved in this frame, and how far it has pulled beyond the content's end.
  Vec2 moved{0.f}, strain{0.f};
};

/// Shows where a vertical or horizontal scroll view stands, and moves it when pressed or dragged.
class ScrollBar : public Widget, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(Schema<ScrollBar>& schema);

 private:
  void LateUpdate() override;
  void PointerDown(const PointerEvent& event) override;
  void Drag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

  /// The bar lies along its longer side.
  int Axis() const;
  // These are fractions of the bar's length.
  float HandleLength() const;
  float HandleStart() const;
  float PointerAlong(const PointerEvent& event) const;

  Ref<ScrollView> view;
  /// A child, which is stretched over the part in view and hidden when everything is.
  Ref<RectTransform> handle;
  float grip = 0;
};

}  // namespace engine
