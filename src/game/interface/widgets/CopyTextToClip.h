#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// Puts a text on the clipboard when a button is clicked.
class CopyTextToClip : public Component {
 public:
  static void Describe(Schema<CopyTextToClip>& schema);

  void CopyToClip();

 private:
  void Start() override;

  Ref<Text> text;
  Ref<Button> button;
};

}  // namespace grimvale
