#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
}

namespace grimvale {

/// The base of pop-up screens: it pauses the game while it shows and wires its close buttons. Overrides call the base first.
class PopUpView : public Component {
 public:
  static void Describe(Schema<PopUpView>& schema);

  virtual void CloseView();
  /// For a button: builds the area that follows the current one, and goes back.
  void StartLevelHandler();
  /// Lays out the view's lists now. Reading any position does the same, so nothing is ever seen out of date.
  void RebuildLayout();

 protected:
  void Enabled() override;
  void Disabled() override;
  void Start() override;

  std::vector<Ref<Button>> closeButtons;
  /// Closing any pausing view restarts time, so turn this off for one that opens over another.
  bool pauseGame = true;
};

/// Opens a pop-up from a button.
class PopUpUIHandler : public Component {
 public:
  static void Describe(Schema<PopUpUIHandler>& schema);

  void OpenPopUpView();

 private:
  void Start() override;

  Ref<Button> button;
  /// The name of the pop-up's template.
  std::string popupPath;
  /// The layer to open it on.
  int index = 0;
  /// Fades out the layers below.
  bool fadeOtherUIs = false;
};

}  // namespace grimvale
