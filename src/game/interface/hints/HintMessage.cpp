#include "game/interface/hints/HintMessage.h"

#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

REGISTER_COMPONENT(HintMessage);
REGISTER_COMPONENT(HintHandler);

void HintMessage::Describe(engine::Schema<HintMessage>& schema) {
  schema.Field("messageText", &HintMessage::messageText);
  schema.Field("m_canvasGroup", &HintMessage::m_canvasGroup);
}

void HintMessage::SetMessage(const std::string& text) { messageText->SetText(text); }

void HintMessage::Enabled() {
  TweenPosition(GetObject(), engine::Axis::Y, GetObject().Position().y + 10, 0.5f)
      .Then(TweenAlpha(*m_canvasGroup, 0, 0.5f))
      .Unscaled()
      .Play();
}

void HintHandler::Describe(engine::Schema<HintHandler>& schema) {
  schema.Field("message", &HintHandler::message);
  schema.Operation("SendHint", &HintHandler::SendHint);
}

void HintHandler::SendHint() { HintViewManager::PlayMessage(message); }

}  // namespace grimvale
