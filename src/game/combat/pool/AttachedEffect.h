#pragma once

#include <string_view>

#include "game/services/Engine.h"

namespace grimvale {

/// A pooled effect that hangs on a character for as long as a status lasts.
struct AttachedEffect {
  /// Takes the template of that name from the pool onto the anchor. A missing template is an error and gives nothing.
  static GameObject* Show(std::string_view templateName, GameObject* anchor);
  /// Hands the effect back, if there is one, and empties the handle.
  static void Release(Ref<GameObject>& effect);
};

}  // namespace grimvale
