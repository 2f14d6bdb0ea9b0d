/*
 * Binds the columns of a skill row and resolves what its cells refer to: the element, the icon and
 * the attack row that holds the damage. Nothing is cached, so each request parses the cell or
 * searches the table again.
 */
#include "game/data/tables/SkillData.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/Icons.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

using namespace engine;

void SkillData::Describe(Schema<SkillData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("IconPath", &SkillData::IconPath);
  schema.Field("AttackData", &SkillData::AttackData);
  schema.Field("PrefabPath", &SkillData::PrefabPath);
  schema.Field("ManaCost", &SkillData::ManaCost);
  schema.Field("IsChannelingSkill", &SkillData::IsChannelingSkill);
  schema.Field("CostPerChannel", &SkillData::CostPerChannel);
  schema.Field("Cooldown", &SkillData::Cooldown);
  schema.Field("Duration", &SkillData::Duration);
  schema.Field("RequireTarget", &SkillData::RequireTarget);
  schema.Field("ElementalType", &SkillData::ElementalType);
}

grimvale::ElementalType SkillData::GetElementalType() const {
  return EnumCellIgnoringCase<grimvale::ElementalType>(ElementalType);
}

const Sprite* SkillData::GetIcon() const { return LoadIcon("SkillIcons/", IconPath); }

SkillData::Damage SkillData::GetDamage() const {
  // Inside the struct AttackData is the string field, so the row type needs its namespace. The
  // string argument selects the look-up by key, not the one by id.
  if (const auto* attack = FindRow<grimvale::AttackData>(AttackData))
    return {static_cast<float>(attack->MinDamage), static_cast<float>(attack->MaxDamage)};
  LogError("SkillData: {}is missing Attack Data", Key);
  // The member defaults of Damage supply the result, so changing them changes what a skill without
  // an attack row shows.
  return {};
}

std::string SkillData::GetElementValueString(std::string_view value) const {
  // The element affects only the colour; the text itself is passed through. For a Fire skill, "12"
  // comes back as 12 in FireDamageColor.
  switch (GetElementalType()) {
    using enum grimvale::ElementalType;
    case Fire: return StringExtension::ColorChanged(value, StringExtension::FireDamageColor);
    case Ice: return StringExtension::ColorChanged(value, StringExtension::IceDamageColor);
    case Lightning: return StringExtension::ColorChanged(value, StringExtension::LightningDamageColor);
    case Physical: return StringExtension::ColorChanged(value, StringExtension::PhysicalDamageColor);
    case Arcane: return StringExtension::ColorChanged(value, StringExtension::ArcaneDamage);
    // A skill without an element keeps its text uncoloured. A new ElementalType also ends up here
    // until it gets a case of its own.
    default: return std::string(value);
  }
}

}  // namespace grimvale
