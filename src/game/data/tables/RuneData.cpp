/*
 * Binds the columns of a rune row and merges runes in the player's save data. Ids must follow the
 * merge order, since the ingredient is found as ID - 1.
 */
#include "game/data/tables/RuneData.h"

#include "engine/scene/Schema.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void RuneData::Describe(Schema<RuneData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("IconPath", &RuneData::IconPath);
  schema.Field("Recipe", &RuneData::Recipe);
}

const Sprite* RuneData::GetIcon() const { return LoadIcon(RuneIcons, IconPath); }

// Rune 5 can be made once the player holds at least 3 of rune 4.
bool RuneData::CanMerge() const { return RuneSaveData::GetOrCreateRuneSaveData(ID - 1)->amount >= MergeCount; }

void RuneData::Merge() const {
  RuneSaveData::GetOrCreateRuneSaveData(ID - 1)->ChangeAmount(-MergeCount);
  RuneSaveData::GetOrCreateRuneSaveData(ID)->ChangeAmount(1);
}

}  // namespace grimvale
