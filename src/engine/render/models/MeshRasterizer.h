#pragma once

#include "engine/render/sprites/Bitmap.h"

namespace engine {

class Mesh;

/// Paints a mesh on the CPU, seen in parallel along +z and shaded as the "model" shader does, on a clear background.
Bitmap RasterizeMesh(const Mesh& mesh, Int2 size, Vec2 middle, float pixelsPerUnit);

}  // namespace engine
