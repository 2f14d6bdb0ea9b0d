#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace grimvale {

/// A hint's toast, which rises and then fades, also while the game is paused.
class HintMessage : public Component {
 public:
  static void Describe(Schema<HintMessage>& schema);

  void SetMessage(const std::string& text);

 private:
  void Enabled() override;

  Ref<Text> messageText;
  Ref<CanvasGroup> m_canvasGroup;
};

/// Sends a fixed hint, from a button or an animation clip.
class HintHandler : public Component {
 public:
  static void Describe(Schema<HintHandler>& schema);

  void SendHint();

 private:
  /// The hint's key.
  std::string message;
};

}  // namespace grimvale
