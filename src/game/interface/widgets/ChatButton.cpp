/*
 * Subscribes to a button at the start and has the desktop service open the configured link on a
 * click.
 */
#include "game/interface/widgets/ChatButton.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"

namespace grimvale {

REGISTER_CLASS(ChatButton);

void ChatButton::Describe(Schema<ChatButton>& schema) {
  schema.Field("chatButton", &ChatButton::chatButton);
  schema.Field("link", &ChatButton::link);
}

void ChatButton::Start() {
  // The lambda captures the component, so the link is read at the click.
  chatButton->onClick.Subscribe(this, [this] { GetScene().Get<Desktop>().OpenLink(link); });
}

}  // namespace grimvale
