#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Marks an object that shows a time. It does nothing itself.
class GameTimeView : public Component {};

REGISTER_CLASS(GameTimeView);

}  // namespace grimvale
