#pragma once

#include <string>
#include <vector>

#include "game/services/Engine.h"

namespace grimvale {

/// What is wrong with the interface as it shows now, one line each: a text that runs over its room, off the screen, out of its
/// frame or into another, or reads as a missing translation; a button smaller than a thumb, or cut by the screen's edge.
std::vector<std::string> Untidiness(Scene& scene);

}  // namespace grimvale
