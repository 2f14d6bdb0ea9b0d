/*
 * Queues pointer and keyboard events and delivers them in order once a frame, as calls on the
 * handlers of the nearest fitting object. Press fixes two targets, one for the press and one for a
 * drag; Move may hand the press over to the drag target, and Release ends both. Keys and text go
 * to the one handler that has the focus.
 */
#include "engine/ui/input/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {

template <class Handler>
std::vector<Ref<Handler>> HandlersOf(const GameObject* object) {
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (Component* component : object->GetComponents<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

/// The object itself or its nearest parent that has such a handler.
template <class Handler>
GameObject* Nearest(GameObject* object) {
  while (object && HandlersOf<Handler>(object).empty()) object = object->Parent();
  return object;
}

// The list is made before the first call and each reference is tested again, because one handler
// may destroy the next.
template <class Handler, class Parameter, class Argument>
void Send(const GameObject* object, void (Handler::*call)(Parameter), const Argument& argument) {
  for (const Ref<Handler>& handler : HandlersOf<Handler>(object)) {
    if (handler) Guarded("a pointer handler", [&] { (handler.Get()->*call)(argument); });
  }
}

}  // namespace

Input::Input(Scene& scene) : scene(scene) { scene.On(Phase::Input).Subscribe(this, &Input::DeliverPending); }

bool Input::HasHandler(const GameObject& object) {
  return !HandlersOf<IPointerHandler>(&object).empty() || !HandlersOf<IDragHandler>(&object).empty() ||
         !HandlersOf<IWheelHandler>(&object).empty();
}

GameObject* Input::Hit(Vec2 position) { return scene.Get<CanvasSystem>().HitTest(position); }

GameObject* Input::PressTargetAt(Vec2 position) {
  GameObject* hit = Hit(position);
  GameObject* handler = Nearest<IPointerHandler>(hit);
  return handler ? handler : hit;
}

void Input::SetFocus(IKeyHandler* handler) {
  IKeyHandler* before = focus;
  // The focus changes before the old holder hears of it, so a FocusLost that asks for the focus
  // sees the new one.
  focus = handler;
  if (before && before != handler) before->FocusLost();
}

// A press, a release and a press queued together take two frames: the loop stops after the
// release, and the second press is left for the next frame.
void Input::DeliverPending() {
  pressedNow = releasedNow = false;
  releasedKeys.clear();
  // What follows a release waits a frame, so that code that polls sees every press end.
  while (!pending.empty() && !releasedNow && releasedKeys.empty()) {
    const Pending event = std::move(pending.front());
    pending.pop_front();
    Guarded("input", [&] { Deliver(event); });
  }
}

void Input::Deliver(const Pending& event) {
  switch (event.kind) {
    case Kind::Move: return Move(event.position);
    case Kind::Press: Move(event.position); return Press();
    case Kind::Release: Move(event.position); return Release();
    // A wheel event carries its notches in y and no place, so it goes by the last pointer
    // position.
    case Kind::Wheel: return Send(Nearest<IWheelHandler>(Hit(pointer.position)), &IWheelHandler::Wheel, event.position.y);
    case Kind::KeyUp: return releasedKeys.push_back(event.key);
    case Kind::KeyDown: return focus ? focus->KeyPressed(event.key) : void();
    case Kind::Text: return focus ? focus->TextTyped(event.text) : void();
  }
}

void Input::Press() {
  if (down) return;
  down = pressedNow = true;
  pointer = {pointer.position, pointer.position};
  GameObject* hit = Hit(pointer.position);
  pressed = Nearest<IPointerHandler>(hit);
  dragged = Nearest<IDragHandler>(hit);
  if (dragged) dragThreshold = HandlersOf<IDragHandler>(dragged).front()->DragThreshold();
  // A press on the object that has the focus keeps it, so pressing a text field again does not end
  // its edit.
  if (!pressed || pressed->GetComponent<IKeyHandler>() != focus.Get()) SetFocus(nullptr);
  Send(pressed.Get(), &IPointerHandler::PointerDown, pointer);
}

void Input::Move(Vec2 position) {
  if (position == pointer.position) return;
  pointer.position = position;
  if (!down || !dragged) return;
  if (!pointer.dragging) {
    if (Distance(position, pointer.pressPosition) < dragThreshold) return;
    pointer.dragging = true;
    // A button inside a scroll view hears PointerUp here and is forgotten, so the later release
    // cannot click it.
    if (pressed.Get() != dragged.Get()) Send(std::exchange(pressed, nullptr).Get(), &IPointerHandler::PointerUp, pointer);
    Send(dragged.Get(), &IDragHandler::BeginDrag, pointer);
  }
  Send(dragged.Get(), &IDragHandler::Drag, pointer);
}

void Input::Release() {
  if (!std::exchange(down, false)) return;
  releasedNow = true;
  // Looked up before PointerUp is sent, since a handler may move or hide the object.
  const bool click = !pointer.dragging && Nearest<IPointerHandler>(Hit(pointer.position)) == pressed.Get();
  Send(pressed.Get(), &IPointerHandler::PointerUp, pointer);
  if (click) Send(pressed.Get(), &IPointerHandler::PointerClick, pointer);
  if (pointer.dragging) Send(dragged.Get(), &IDragHandler::EndDrag, pointer);
  pressed = dragged = nullptr;
}

}  // namespace engine
