#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
class Assets;
class Component;
class GameObject;
class Scene;
template <class T>
class Schema;
}  // namespace engine

namespace grimvale {

// The game is written in the engine's vocabulary throughout.
using namespace engine;

}  // namespace grimvale
