#pragma once

#include "engine/scene/GameObject.h"

namespace grimvale {

/// Switches a part that a template may leave out.
inline void Show(engine::GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace grimvale
