/*
 * Keeps a pressed and an interactable flag and shows both through the rectangle's look. Pointer
 * clicks and direct calls alike end in Click, which plays the sound before raising onClick.
 */
#include "engine/ui/controls/Button.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(Button);

void Button::Describe(Schema<Button>& schema) {
  schema.Field("interactable", &Button::interactable);
  schema.Field("pressedScale", &Button::pressedScale);
  schema.Field("disabledAlpha", &Button::disabledAlpha);
  schema.Field("sound", &Button::sound);
  schema.Field("onClick", &Button::onClick);
  schema.Operation("SetInteractable", &Button::SetInteractable);
  schema.Operation("Click", &Button::Click);
}

void Button::SetInteractable(bool value) {
  interactable = value;
  ShowState();
}

void Button::Click() {
  // Checked here because Click can also be called without a pointer.
  if (!interactable || !IsActiveAndEnabled()) return;
  GetScene().Get<Audio>().Play(sound ? sound : GetScene().GetAssets().Find<Sound>("Click"));
  onClick.Raise();
}

void Button::Disabled() {
  // A button disabled while held would otherwise come back still looking pressed.
  pressed = false;
  ShowState();
}

void Button::PointerDown(const PointerEvent& event) {
  pressed = true;
  ShowState();
}

void Button::PointerUp(const PointerEvent& event) {
  pressed = false;
  ShowState();
}

void Button::PointerClick(const PointerEvent& event) {
  if (clicksOnRelease) Click();
}

// A held press survives a spell of not being interactable, and shows again afterwards.
void Button::ShowState() { GetRect().look = {pressed && interactable ? pressedScale : 1, interactable ? 1 : disabledAlpha}; }

}  // namespace engine
