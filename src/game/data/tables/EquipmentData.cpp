/*
 * Binds the columns of a piece of equipment and interprets its text cells on demand. Tags and
 * implicit keys are built anew as owned strings at each call, while the attribute scalings are
 * parsed once and kept. The enum getters ignore case and give None for a name they do not know.
 */
#include "game/data/tables/EquipmentData.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/Icons.h"

namespace grimvale {

using namespace engine;

void EquipmentData::Describe(Schema<EquipmentData>& schema) {
  schema.Extends<IGameData>();
  schema.Field("Available", &EquipmentData::Available);
  schema.Field("RequiredAct", &EquipmentData::RequiredAct);
  schema.Field("RequiredTier", &EquipmentData::RequiredTier);
  schema.Field("AttributeScaling", &EquipmentData::AttributeScaling);
  schema.Field("IconPath", &EquipmentData::IconPath);
  schema.Field("PrefabPath", &EquipmentData::PrefabPath);
  schema.Field("EquipmentGroup", &EquipmentData::EquipmentGroup);
  schema.Field("EquipmentType", &EquipmentData::EquipmentType);
  schema.Field("EquipmentTags", &EquipmentData::EquipmentTags);
  schema.Field("ImplicitAffixes", &EquipmentData::ImplicitAffixes);
  schema.Field("EquipmentValueType", &EquipmentData::EquipmentValueType);
  schema.Field("MinValue", &EquipmentData::MinValue);
  schema.Field("MaxValue", &EquipmentData::MaxValue);
  schema.Field("AttackRange", &EquipmentData::AttackRange);
  schema.Field("TertrisInfo", &EquipmentData::TertrisInfo);
  schema.Field("EquipmentCooldown", &EquipmentData::EquipmentCooldown);
}

const Sprite* EquipmentData::GetIcon() const { return LoadIcon(IconFolder, IconPath); }

std::vector<std::string> EquipmentData::GetEquipmentTags() const {
  // An empty cell gives no tags without being split. The pieces are returned as Split makes them,
  // not passed through ListEntries like the implicit affixes below.
  return EquipmentTags.empty() ? std::vector<std::string>() : Split(EquipmentTags, ';');
}

std::vector<std::string> EquipmentData::GetImplicitKeys() const {
  std::vector<std::string> keys;
  for (const std::string_view entry : ListEntries(ImplicitAffixes)) {
    // Keeps the first spelling of each key and the order of the cell: "Fire;Ice;fire" gives Fire
    // and Ice. An affix listed twice therefore counts once.
    if (std::ranges::none_of(keys, [&](const std::string& key) { return EqualsIgnoringCase(key, entry); }))
      keys.emplace_back(entry);
  }
  return keys;
}

const std::vector<grimvale::AttributeScaling>& EquipmentData::GetAttributeScalings() const {
  // Parsing happens at the first call only, so a later change to the AttributeScaling cell has no
  // effect. The reference points into this row and must not outlive it.
  return attributeScalings.Get([this] { return ParseAttributeScalings(AttributeScaling); });
}

grimvale::EquipmentGroup EquipmentData::GetEquipmentGroup() const {
  // As in AreaData, the plain name is the text field here, so the enum needs its namespace.
  return EnumCellIgnoringCase<grimvale::EquipmentGroup>(EquipmentGroup);
}

grimvale::EquipmentType EquipmentData::GetEquipmentType() const {
  return EnumCellIgnoringCase<grimvale::EquipmentType>(EquipmentType);
}

grimvale::EquipmentValueType EquipmentData::GetEquipmentValueType() const {
  return EnumCellIgnoringCase<grimvale::EquipmentValueType>(EquipmentValueType);
}

}  // namespace grimvale
