#pragma once

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/Input.h"
#include "support/SceneFixture.h"

namespace engine {

/// A scene with a finger and a keyboard. Each gesture runs the frame that delivers it.
class CanvasFixture : public SceneFixture {
 protected:
  /// A canvas of 1080 x 1920 with these children.
  GameObject& SpawnCanvas(const std::string& children) { return Spawn(R"({"Canvas": {}, "children": {)" + children + "}}"); }

  GameObject& Named(std::string_view name) {
    if (GameObject* found = scene.FindObject(name)) return *found;
    throw std::runtime_error("there is no object \"" + std::string(name) + "\"");
  }
  template <class T>
  T& On(std::string_view name) {
    return *Ref<T>(Named(name).GetComponent<T>());
  }
  Rect AreaOf(std::string_view name) { return On<RectTransform>(name).ScreenRect(); }
  Vec2 CenterOf(std::string_view name) { return AreaOf(name).Center(); }
  /// The texts on show, back to front.
  std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& shown : scene.Get<CanvasSystem>().ListShown()) {
      if (!shown.text.empty()) texts.push_back(shown.text);
    }
    return texts;
  }

  void Press(Vec2 position) {
    input.PressPointer(position);
    Frames(1);
  }
  void MoveBy(Vec2 step) {
    input.MovePointer(input.PointerPosition() + step);
    Frames(1);
  }
  void Release() {
    input.ReleasePointer(input.PointerPosition());
    Frames(1);
  }
  void Click(std::string_view name) {
    Press(CenterOf(name));
    Release();
  }
  void Hit(Key key) {
    input.PressKey(key);
    input.ReleaseKey(key);
    Frames(1);
  }

  Input& input = scene.Get<Input>();
};

/// Within a hundredth of a logical unit.
MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y;
  return Distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace engine
