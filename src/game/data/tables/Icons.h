#pragma once

#include <string_view>

#include "game/data/EngineTypes.h"

namespace grimvale {

/// The sprite that a cell names within a folder. Nothing for a blank cell or an unknown name.
const engine::Sprite* LoadIcon(std::string_view folder, std::string_view name);

}  // namespace grimvale
