/*
 * Finds a sprite by folder and name, joined without a separator, so the folder must bring its own
 * trailing slash.
 */
#include "game/data/tables/Icons.h"

#include "engine/assets/Assets.h"
#include "engine/render/sprites/Sprite.h"
#include "game/data/tables/Cells.h"
#include "game/services/Stage.h"

namespace grimvale {

const engine::Sprite* LoadIcon(std::string_view folder, std::string_view name) {
  return IsBlank(name) ? nullptr : Stage::GetAssets().Find<engine::Sprite>(std::string(folder).append(name));
}

}  // namespace grimvale
