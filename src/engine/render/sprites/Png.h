#pragma once

#include "engine/core/Files.h"
#include "engine/render/sprites/Bitmap.h"

namespace engine {

/// Writes the picture as it would look over black. Throws when it cannot.
void SavePng(const Bitmap& picture, const Path& file);

}  // namespace engine
