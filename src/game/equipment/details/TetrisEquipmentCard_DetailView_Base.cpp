/*
 * Adds to the description the lines that depend on a grid piece's record and its table row. Bind
 * fixes the typed pointers and the row before the base class uses them. RefreshView lets the base
 * clear the column and write the primary line, then adds the scaling and the cooldown.
 * SpawnPieceLines is left for subclasses to call after that, so requirements and affixes come
 * below.
 */
#include "game/equipment/details/TetrisEquipmentCard_DetailView_Base.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/TetrisEquipmentData.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/figures/HeroFigures.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(TetrisEquipmentCard_DetailView_Base);

void TetrisEquipmentCard_DetailView_Base::Describe(Schema<TetrisEquipmentCard_DetailView_Base>& schema) {
  schema.Extends<EquipmentCard_DetailViewBase>();
  schema.Field("breakStatePanel", &TetrisEquipmentCard_DetailView_Base::breakStatePanel);
}

void TetrisEquipmentCard_DetailView_Base::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  // The cast is not checked at run time, so a record of another kind would be undefined behaviour.
  // It shares ownership and leaves the parameter intact for the move below.
  tetrisEquipmentSaveData = std::static_pointer_cast<TetrisEquipmentSaveData>(save);
  // Must come before the base Bind, which writes the type text from equipmentData.
  equipmentData = tetrisEquipmentData = tetrisEquipmentSaveData->GetData();
  EquipmentCard_DetailViewBase::Bind(std::move(save), hero);
  // Set here as well as in RefreshView, because a subclass may skip its refresh and the broken
  // state would then not be shown.
  Show(breakStatePanel, tetrisEquipmentSaveData->Break);
}

// Needs the table row. The type text and the broken state are written again because the record may
// have changed since Bind.
void TetrisEquipmentCard_DetailView_Base::RefreshView() {
  EquipmentCard_DetailViewBase::RefreshView();
  SetEquipmentTypeText();
  Show(breakStatePanel, tetrisEquipmentSaveData->Break);
  SetAttributeScaling();
  SetAttackCooldownText();
}

void TetrisEquipmentCard_DetailView_Base::SetNameText() { WriteName("(" + GetDisplayTierText(equipmentSaveData->tier) + ")"); }

// Damage is worked out with a temporary CombatUnit made for this record; defence and health use
// the hero's level instead. For other value types the line has no words, but it is still added.
void TetrisEquipmentCard_DetailView_Base::SetPrimaryStatText() {
  const EquipmentSaveData& save = *equipmentSaveData;
  const EquipmentValueType type = equipmentData->GetEquipmentValueType();
  std::string line;
  if (type == EquipmentValueType::Damage) {
    CombatUnit unit;
    const auto [min, max] = GameValue::GetMinMaxDamage(
        *equipmentData, save, EquipmentSaveData::GetBuffedEquipmentDummyCombatUnit(&save, equipmentData, unit));
    line = GetWeaponDisplayValue(min, max);
  } else if (type == EquipmentValueType::Defence || type == EquipmentValueType::Health) {
    line = fmt::format("{}: {}", StringExtension::Translate("EquipmentView_" + EnumName(type)),
                       GameValue::GetEquipmentDefence(*equipmentData, save, HeroFigures::Level()));
  }
  // "WeaponDamage" on a weapon turns the whole line blue, label included. With "UltimateDamage"
  // alone only the two figures are blue, from GetWeaponDisplayValue.
  if (HaveAffixBoostOnImplicit(save, *equipmentData)) line = StringExtension::ColorChanged(line, StringExtension::Blue);
  AddLine(StringExtension::SizeChange(line, 40));
}

// The table's cooldown decides whether there is a line at all, while the figure shown comes from
// the record. A value of 1.5 reads "Attack Cooldown: 1.50s", with the figure in blue if an
// "AttackSpeed" affix is present.
void TetrisEquipmentCard_DetailView_Base::SetAttackCooldownText() {
  if (equipmentData->GetEquipmentCooldown() <= 0) return;
  std::string seconds = StringExtension::FixedPoint(GameValue::GetEquipmentCooldown(*equipmentSaveData), 2);
  if (HasAffixWithStatTag(*equipmentSaveData, "AttackSpeed"))
    seconds = StringExtension::ColorChanged(seconds, StringExtension::Blue);
  AddLine(StringExtension::SizeChange("Attack Cooldown: " + seconds + "s", 35));
}

void TetrisEquipmentCard_DetailView_Base::SpawnPieceLines() {
  SetAttributeRequirements();
  SetImplicitPreviewTexts();
  SpawnAffixesText(equipmentSaveData->SavedAffixes, AffixSaveType::Implicit);
  SpawnAffixesText(equipmentSaveData->SavedAffixes, AffixSaveType::Explicit);
}

void TetrisEquipmentCard_DetailView_Base::SetAttributeRequirements() {
  const TetrisEquipmentData& row = *tetrisEquipmentData;
  const std::pair<std::string, int> needs[] = {{"Strength", row.StrengthRequirement},
                                               {"Agility", row.AgilityRequirement},
                                               {"Dexterity", row.DexterityRequirement},
                                               {"Intelligence", row.IntelligenceRequirement}};
  for (const auto& [attribute, need] : needs) {
    // A requirement of zero or less means none, and gets no line.
    if (need <= 0) continue;
    const std::string line = fmt::format("{}:  {} {}", StringExtension::Translate("EquipmentView_Require"),
                                         StringExtension::Translate("AttributeTag_" + attribute), need);
    // Red means the hero falls short: with a need of 10, a final value of 9 is red and 10 is not.
    AddLine(HeroFigures::Final(Symbol(attribute)) < need ? StringExtension::ColorChanged(line, StringExtension::Red) : line);
  }
}

void TetrisEquipmentCard_DetailView_Base::SetImplicitPreviewTexts() {
  for (const std::string& family : equipmentData->GetImplicitKeys()) {
    std::vector<const AffixData*> rows = AffixData::GetEquipmentAffixDataByAffixKey(family);
    // An affix counts by the family of its table row, whether it is saved as implicit or explicit.
    // One whose row is gone does not count.
    const bool owned = std::ranges::any_of(equipmentSaveData->SavedAffixes, [&](const AffixSave& affix) {
      const AffixData* row = FindRow<AffixData>(affix.Key);
      return row && row->AffixKey == family;
    });
    // Once the piece has an affix of this family, the family's rows are dropped, so the line about
    // unlocking it disappears.
    if (owned) std::erase_if(rows, [&](const AffixData* row) { return row->AffixKey == family; });
    if (rows.empty()) continue;
    // Only the first row is announced, so the order in which the table returns the rows matters.
    // The tier is shown one higher than stored: a requirement of 2 reads "Tier: 3".
    AddLine(StringExtension::ColorChanged(fmt::format("Unlock {} at Tier: {}", rows[0]->AffixKey, rows[0]->TierRequirement + 1),
                                          StringExtension::Grey));
  }
}

}  // namespace grimvale
