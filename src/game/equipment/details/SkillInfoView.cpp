/*
 * Fills two small panels, one with a skill's name, icon and damage, the other with an icon and a
 * stat. Both are written once per Bind and do not follow later changes.
 */
#include "game/equipment/details/SkillInfoView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/tables/AttackData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/SkillData.h"
#include "game/equipment/cards/EquipmentColorManager.h"

namespace grimvale {

REGISTER_CLASS(SkillInfoView);
REGISTER_CLASS(StatPanel);

void SkillInfoView::Describe(Schema<SkillInfoView>& schema) {
  schema.Field("skillNameText", &SkillInfoView::skillNameText);
  schema.Field("damageText", &SkillInfoView::damageText);
  schema.Field("skillIcon", &SkillInfoView::skillIcon);
}

void StatPanel::Describe(Schema<StatPanel>& schema) {
  schema.Field("statIcon", &StatPanel::statIcon);
  schema.Field("statText", &StatPanel::statText);
}

void SkillInfoView::Bind(const SkillData& skill, CombatUnit& unit) {
  skillNameText->SetText(skill.Key);
  skillIcon->SetSprite(skill.GetIcon());
  const AttackData* attack = FindRow<AttackData>(skill.Key);
  // A skill without an attack row keeps its name and icon but hides the damage text. It is
  // switched on again when the panel is bound to a skill that has one.
  damageText->Object().SetActive(attack);
  if (!attack) return;
  const int bonus = unit.Final(Symbol("SkillDamage"));
  if (bonus <= 0) return damageText->SetText(std::to_string(attack->MinDamage));
  // Adding 99 before the division rounds up: a bonus of 25 on 10 damage gives (125 * 10 + 99) /
  // 100 = 13, not 12.
  damageText->SetText(
      fmt::format("<color=#{}>{}</color>", EquipmentColorManager::Blue, ((bonus + 100) * attack->MinDamage + 99) / 100));
}

void StatPanel::Bind(const Sprite* sprite, const std::string& key, int value) {
  statIcon->SetSprite(sprite);
  statText->SetText(fmt::format("{} +{}", key, value));
}

}  // namespace grimvale
