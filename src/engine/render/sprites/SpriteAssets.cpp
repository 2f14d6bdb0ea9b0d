/*
 * Connects sprites to the asset store, which shares one library built from the source folder.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/render/sprites/SpriteLibrary.h"

namespace engine {

SpriteLibrary::SpriteLibrary(Assets& assets)
    : SpriteLibrary(SourceFolder() + "/content/sprites", SourceFolder() + "/node_modules/@iconify-json/game-icons/icons.json") {
  this->assets = &assets;
}

std::shared_ptr<Sprite> Sprite::Load(Assets& assets, std::string_view name) {
  // An empty owner makes a pointer that never deletes the sprite, and is null when Find finds
  // nothing.
  return {std::shared_ptr<void>(), const_cast<Sprite*>(assets.Shared<SpriteLibrary>().Find(name))};
}

}  // namespace engine
