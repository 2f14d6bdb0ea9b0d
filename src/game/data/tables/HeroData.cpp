/*
 * Binds the columns of a hero row and picks the cell that belongs to an attribute name. The
 * look-up goes through the GameDataManager instance, which must be set beforehand.
 */
#include "game/data/tables/HeroData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/StringConst.h"

namespace grimvale {

using namespace engine;

void HeroData::Describe(Schema<HeroData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Vitality", &HeroData::Vitality);
  schema.Field("Strength", &HeroData::Strength);
  schema.Field("Dexterity", &HeroData::Dexterity);
  schema.Field("Intelligence", &HeroData::Intelligence);
  schema.Field("Agility", &HeroData::Agility);
  schema.Field("URL", &HeroData::URL);
}

std::string HeroData::GetAttributeScalingString(std::string_view mainAttribute, int heroID) {
  const HeroData* hero = FindRow<HeroData>(heroID);
  // An unknown hero, an unknown attribute and a blank cell all end in an empty string, so a caller
  // can't tell them apart.
  if (!hero) return {};
  if (StringConst::Vitality == mainAttribute) return hero->Vitality;
  if (StringConst::Strength == mainAttribute) return hero->Strength;
  if (StringConst::Dexterity == mainAttribute) return hero->Dexterity;
  if (StringConst::Intelligence == mainAttribute) return hero->Intelligence;
  if (StringConst::Agility == mainAttribute) return hero->Agility;
  return {};
}

}  // namespace grimvale
