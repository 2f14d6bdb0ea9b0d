/*
 * Maps the pointer's place along a track to a value between the two limits, and shows that value
 * as a fill amount and a handle position.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace engine {

REGISTER_CLASS(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value);
  schema.Field("minValue", &Slider::minValue);
  schema.Field("maxValue", &Slider::maxValue);
  schema.Field("fill", &Slider::fill);
  schema.Field("handle", &Slider::handle);
  schema.Field("onValueChanged", &Slider::onValueChanged);
  schema.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
  wanted = std::max(minValue, std::min(wanted, maxValue));
  // Without this, a listener that sets the same value again would raise the event without end.
  if (wanted == value) return;
  value = wanted;
  Show();
  onValueChanged.Raise(value);
}

void Slider::Drag(const PointerEvent& event) {
  // The handle's anchor is a fraction of its parent, so the pointer is measured in that same
  // rectangle.
  const RectTransform& track = handle ? RectTransform::Of(*handle->Object().Parent()) : GetRect();
  const Rect area = track.LocalRect();
  SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, track.ScreenToLocal(event.position).x)));
}

void Slider::Show() {
  const float fraction = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetFillAmount(fraction);
  if (handle) handle->SetAnchor({{fraction, handle->GetAnchor().min.y}, {fraction, handle->GetAnchor().max.y}});
}

}  // namespace engine
