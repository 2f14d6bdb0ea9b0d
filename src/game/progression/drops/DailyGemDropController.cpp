#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// A marker without behaviour: gems do not drop.
class DailyGemDropController : public Component {};

REGISTER_CLASS(DailyGemDropController);

}  // namespace grimvale
