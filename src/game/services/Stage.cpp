#include "game/services/Stage.h"

#include "engine/scene/Scene.h"

namespace grimvale {
namespace {

Scene* current = nullptr;

}  // namespace

Stage::Stage(Scene& scene) { current = &scene; }

Stage::~Stage() {
  // The last hooks may still ask for the stage.
  current->Clear();
  current = nullptr;
}

Scene& Stage::GetScene() {
  if (!current) throw std::logic_error("the game has no scene");
  return *current;
}

Assets& Stage::GetAssets() { return GetScene().GetAssets(); }

}  // namespace grimvale
