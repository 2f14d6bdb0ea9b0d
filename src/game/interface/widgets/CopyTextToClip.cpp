/*
 * Copies a text component's content to the clipboard and shows a hint on each click of the button.
 */
#include "game/interface/widgets/CopyTextToClip.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/hints/HintViewManager.h"

namespace grimvale {

REGISTER_CLASS(CopyTextToClip);

void CopyTextToClip::Describe(Schema<CopyTextToClip>& schema) {
  schema.Field("text", &CopyTextToClip::text);
  schema.Field("button", &CopyTextToClip::button);
}

void CopyTextToClip::Start() { button->onClick.Subscribe(this, &CopyTextToClip::CopyToClip); }

void CopyTextToClip::CopyToClip() {
  // PlayMessage puts "HintMessage_" before this key to find the translation. Without a manager
  // there is no hint, but the text is still copied.
  HintViewManager::PlayMessage("COPIED_TO_CLIPBOARD");
  GetScene().Get<Desktop>().SetClipboard(text->GetText());
}

}  // namespace grimvale
