/*
 * Ties the columns of an upgrade row to its members and finds its icon, whose path is taken
 * relative to the skill tree icon folder.
 */
#include "game/data/tables/UpgradeData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void UpgradeData::Describe(Schema<UpgradeData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("IconPath", &UpgradeData::IconPath);
  schema.Field("MaxLevel", &UpgradeData::MaxLevel);
  schema.Field("StatTag", &UpgradeData::StatTag);
  schema.Field("CalculationType", &UpgradeData::CalculationType);
  schema.Field("Value", &UpgradeData::Value);
}

const Sprite* UpgradeData::GetIcon() const { return LoadIcon("SkillTreeIcons/", IconPath); }

}  // namespace grimvale
