/*
 * Binds an elite modifier's icon column and loads the sprite that it names.
 */
#include "game/data/tables/EliteData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void EliteData::Describe(Schema<EliteData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("IconPath", &EliteData::IconPath);
}

// IconPath includes the folder, unlike AreaIconPath, which is looked up under a fixed one.
const Sprite* EliteData::GetIconSprite() const { return LoadIcon("", IconPath); }

}  // namespace grimvale
