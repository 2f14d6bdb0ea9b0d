/*
 * Links a graphic to its rectangle while it is enabled, which is how CanvasSystem finds what to
 * draw.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"
#include "engine/ui/input/Input.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color);
  schema.Field("takesPointer", &Graphic::takesPointer);
}

bool Graphic::TakesPointer() const { return takesPointer ? *takesPointer : Input::HasHandler(Object()); }

void Graphic::Enabled() {
  RectTransform& rect = GetRect();
  rect.graphic = this;
  rect.InvalidateLayout();
}

void Graphic::Disabled() {
  RectTransform& rect = GetRect();
  // Another graphic may have taken the place since, and must keep it.
  if (rect.graphic == this) rect.graphic = nullptr;
  rect.InvalidateLayout();
}

}  // namespace engine
