#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
}

namespace grimvale {

/// A button for grave things, which acts only once it has been held until its bar is full.
class PressAndHoldButton : public Component, public IPointerHandler {
 public:
  static void Describe(Schema<PressAndHoldButton>& schema);

 protected:
  void PointerDown(const PointerEvent& event) override { isPressedDown = true; }
  void PointerUp(const PointerEvent& event) override { LetGo(); }
  /// A hidden button hears no release, and must not go on filling by itself when it comes back.
  void Disabled() override { LetGo(); }
  /// Comes in every frame from then until the release.
  virtual void DoAction() {}

 private:
  void Update() override;
  void LetGo();

  Ref<Image> fillBar;
  /// In seconds of real time.
  float requiredHoldTime = 3;

  float fill = 0;
  bool isPressedDown = false;
};

}  // namespace grimvale
