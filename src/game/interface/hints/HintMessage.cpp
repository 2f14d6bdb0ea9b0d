/*
 * Animates one hint toast from the moment it is enabled, and lets a scene object send a preset key
 * through HintViewManager, which creates the toast and sets its text.
 */
#include "game/interface/hints/HintMessage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

REGISTER_CLASS(HintMessage);
REGISTER_CLASS(HintHandler);

void HintMessage::Describe(Schema<HintMessage>& schema) {
  schema.Field("messageText", &HintMessage::messageText);
  schema.Field("m_canvasGroup", &HintMessage::m_canvasGroup);
}

void HintMessage::SetMessage(const std::string& text) { messageText->SetText(text); }

void HintMessage::Enabled() {
  // The fade is chained behind the rise, so the toast keeps its opacity for the first half second
  // and is gone after one second of unscaled time.
  TweenPosition(Object(), Axis::Y, Object().Position().y + 10, 0.5f).Then(TweenAlpha(*m_canvasGroup, 0, 0.5f)).Unscaled().Play();
}

void HintHandler::Describe(Schema<HintHandler>& schema) {
  schema.Field("message", &HintHandler::message);
  schema.Operation("SendHint", &HintHandler::SendHint);
}

void HintHandler::SendHint() { HintViewManager::PlayMessage(message); }

}  // namespace grimvale
