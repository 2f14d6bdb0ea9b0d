/*
 * Turns a press and the drag after it into a direction: the pointer's offset from the press,
 * divided by the radius and cut to a length of 1.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(Joystick);

void Joystick::Describe(Schema<Joystick>& schema) {
  schema.Field("base", &Joystick::base);
  schema.Field("knob", &Joystick::knob);
  schema.Field("radius", &Joystick::radius);
}

void Joystick::Release() {
  held = false;
  direction = Vec2(0.f);
  if (base) base->Object().SetActive(false);
}

void Joystick::PointerDown(const PointerEvent& event) {
  held = true;
  if (base) {
    base->Object().SetActive(true);
    base->Object().SetLocalPosition({GetRect().ScreenToLocal(event.position), 0.f});
  }
  // The pointer is still at the press, so this centres the knob and gives no lean.
  Drag(event);
}

void Joystick::Drag(const PointerEvent& event) {
  if (!held) return;
  const Vec2 lean = (event.position - event.pressPosition) / radius;
  direction = lean / std::max(Length(lean), 1.f);
  if (knob) knob->SetAnchoredPosition(direction * radius);
}

}  // namespace engine
