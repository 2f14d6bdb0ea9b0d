#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
}  // namespace engine

namespace grimvale {

/// Opens the players' chat in the browser.
class ChatButton : public Component {
 public:
  static void Describe(Schema<ChatButton>& schema);

 private:
  void Start() override;

  Ref<Button> chatButton;
  /// An http or https address.
  std::string link;
};

}  // namespace grimvale
