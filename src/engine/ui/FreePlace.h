#pragma once

#include <optional>
#include <span>

#include "engine/core/Rect.h"

namespace engine {

/// The shortest move that takes a rectangle clear of every obstacle, by at least a gap, while it stays within an area; nothing
/// when no such place exists. A rectangle that is clear already stays where it is.
std::optional<Vec2> FreePlace(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap);

}  // namespace engine
