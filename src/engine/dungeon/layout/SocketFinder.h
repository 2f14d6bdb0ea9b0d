#pragma once

#include <vector>

#include "engine/dungeon/layout/LevelLayout.h"

namespace engine {

class Random;

/// Finds the sockets of a generated layout, the landmarks first. Those meant for something solid lie clear of the roads.
std::vector<Socket> FindSockets(const LevelLayout& layout, Random& random);

}  // namespace engine
