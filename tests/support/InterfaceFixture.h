#pragma once

#include "game/interface/UIController.h"
#include "game/services/Stage.h"
#include "support/CanvasFixture.h"

namespace grimvale {

/// The shipped interface, with its layers, joystick and hints, and no game behind it.
class InterfaceFixture : public CanvasFixture {
 protected:
  InterfaceFixture() {
    scene.Instantiate("Interface");
    Frames(1);
  }

  /// Puts a template written on the spot on a layer, and runs its first frame.
  GameObject& Place(std::string json, int layer = 8) {
    GameObject& view = Spawn(std::move(json), {&UIController::GetRectTransformWithLayer(layer)->Object()});
    Frames(1);
    return view;
  }
  /// Gives a template that code loads by name other content.
  void ReplaceTemplate(const std::string& name, std::string json) {
    const ContentFile* shipped = assets.files.Find("templates", name, ".json");
    AddTemplate(shipped ? std::string(shipped->name) : name, std::move(json));
  }

  Stage stage{scene};
};

}  // namespace grimvale
