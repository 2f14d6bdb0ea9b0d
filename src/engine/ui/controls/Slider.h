#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"

namespace engine {

class Image;

/// A value that the player sets by pressing or dragging along the object's width.
class Slider : public Widget, public IPointerHandler, public IDragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return value; }
  /// Raises the change event if the value changes.
  void SetValue(float wanted);

  Event<float> onValueChanged;

 private:
  void Enabled() override { Show(); }
  void PointerDown(const PointerEvent& event) override { Drag(event); }
  void Drag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }
  void Show();

  float value = 0, minValue = 0, maxValue = 1;
  /// Filled up to the value.
  Ref<Image> fill;
  /// Moves across its parent's width.
  Ref<RectTransform> handle;
};

}  // namespace engine
