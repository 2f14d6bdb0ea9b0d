#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Names the buttons for linking a platform's account. No platform offers one, so they do nothing.
class LinkWithPlatformAccount : public Component {
 public:
  static void Describe(Schema<LinkWithPlatformAccount>& schema) {
    schema.Field("LinkButton", &LinkWithPlatformAccount::LinkButton);
    schema.Field("UnlinkButton", &LinkWithPlatformAccount::UnlinkButton);
  }

 private:
  Ref<Button> LinkButton, UnlinkButton;
};

REGISTER_CLASS(LinkWithPlatformAccount);

}  // namespace grimvale
