#include "engine/scene/Component.h"
#include "engine/scene/Schema.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Marks a view that offers stamina. Its buttons do the work.
class GetMoreStaminaView : public Component {};

REGISTER_CLASS(GetMoreStaminaView);

}  // namespace grimvale
