#pragma once

#include "engine/dungeon/Theme.h"

namespace engine {

class FloorShape;
struct Scenery;

/// The height of a walker's waist. A prop that stands higher than that is one that he would be seen inside, not beside.
constexpr float kWalkerWaist = 1.2f;

/// Strews the layers over the scenery's rectangle, off its clearings, and never where a prop would hide the floor, nor where one
/// higher than a walker's waist would stand on it.
void Dress(Scenery& scenery, const FloorShape& floor, const std::vector<DressingLayer>& layers, const MeshFinder& findMesh,
           Random& random);

}  // namespace engine
