#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/input/PointerEvent.h"

namespace engine {

class GameObject;
class Scene;

NAMED_ENUM(Key, Escape, Enter, Backspace, Delete, Left, Right, Home, End);

/// A component that can hold the keyboard's focus.
class IKeyHandler {
 public:
  virtual void TextTyped(std::string_view utf8) = 0;
  virtual void KeyPressed(Key key) = 0;
  virtual void FocusLost() = 0;

 protected:
  ~IKeyHandler() = default;
};

/// The one pointer and the keyboard. The window and the driver feed it at any time, in logical units from the screen's bottom
/// left; it delivers the events at the start of the next frame.
class Input : public Tracked {
 public:
  explicit Input(Scene& scene);

  void PressPointer(Vec2 position) { pending.push_back({Kind::Press, position}); }
  void MovePointer(Vec2 position) { pending.push_back({Kind::Move, position}); }
  void ReleasePointer(Vec2 position) { pending.push_back({Kind::Release, position}); }
  /// Positive notches turn away from the player.
  void TurnWheel(float notches) { pending.push_back({Kind::Wheel, {0.f, notches}}); }
  /// Repeats count as presses.
  void PressKey(Key key) { pending.push_back({.kind = Kind::KeyDown, .key = key}); }
  void ReleaseKey(Key key) { pending.push_back({.kind = Kind::KeyUp, .key = key}); }
  /// Typed or pasted text.
  void TypeText(std::string utf8) { pending.push_back({.kind = Kind::Text, .text = std::move(utf8)}); }

  Vec2 PointerPosition() const { return pointer.position; }
  bool IsPointerDown() const { return down; }
  // These hold for one frame.
  bool WasPointerPressed() const { return pressedNow; }
  bool WasPointerReleased() const { return releasedNow; }
  bool WasKeyReleased(Key key) const { return std::ranges::count(releasedKeys, key) > 0; }

  /// The object that would hear a press here; failing that the one that would swallow it, or nothing.
  GameObject* PressTargetAt(Vec2 position);
  /// Whether an enabled component of the object handles presses, drags or the wheel.
  static bool HasHandler(const GameObject& object);

  /// Sends typing to a handler until a press lands elsewhere, or to nobody.
  void SetFocus(IKeyHandler* handler);
  IKeyHandler* Focus() const { return focus; }

 private:
  enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };
  struct Pending {
    Kind kind;
    Vec2 position{0.f};
    Key key{};
    std::string text;
  };

  void DeliverPending();
  void Deliver(const Pending& event);
  void Press();
  void Move(Vec2 position);
  void Release();
  GameObject* Hit(Vec2 position);

  Scene& scene;
  std::deque<Pending> pending;
  PointerEvent pointer;
  bool down = false, pressedNow = false, releasedNow = false;
  std::vector<Key> releasedKeys;
  Ref<GameObject> pressed, dragged;
  float dragThreshold = 0;
  Ref<IKeyHandler> focus;
};

}  // namespace engine
