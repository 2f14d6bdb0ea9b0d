/*
 * Lists the hero's positive stats as a column of small panels. The view destroys and recreates all
 * its panels whenever equipment or the hero changes, so a panel is bound once and does not follow
 * later changes itself. Each panel looks its value up again by the stat's tag.
 */
#include "game/equipment/figures/HeroStatPanel.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/tables/Icons.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/figures/HeroFigures.h"
#include "game/equipment/inventory/InventoryController_Tetris.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(HeroStatPanel);
REGISTER_CLASS(HeroStatView);

void HeroStatPanel::Describe(Schema<HeroStatPanel>& schema) {
  schema.Extends<HeroValueViewBase>();
  schema.Field("icon", &HeroStatPanel::icon);
  schema.Field("suffix", &HeroStatPanel::suffix);
}

void HeroStatView::Describe(Schema<HeroStatView>& schema) {
  schema.Field("statPanelPrefab", &HeroStatView::statPanelPrefab);
  schema.Field("statPanelContainer", &HeroStatView::statPanelContainer);
  schema.Field("ignoreStatList", &HeroStatView::ignoreStatList);
}

void HeroStatPanel::Bind(const std::string& tag) {
  statTag = tag;
  icon->SetSprite(LoadIcon("", tag));
  // SetValueText prints currentValue, so this has to be set before it.
  currentValue = CalculateValue();
  Object().SetActive(currentValue > 0);
  SetValueText();
}

float HeroStatPanel::CalculateValue() { return static_cast<float>(HeroFigures::Final(Symbol(statTag))); }

void HeroStatPanel::SetValueText() {
  const std::string term = "StatTag/" + statTag;
  // A stat without a translation shows its raw term in red, such as "StatTag/Armor".
  const std::string name = StringExtension::TranslateOr(term, StringExtension::ColorChanged(term, StringExtension::Red));
  valueText->SetText(name + " +" + StringExtension::SizeChange(StringConst::GetDisplayStatTag(statTag, currentValue), 30) +
                     suffix);
}

void HeroStatView::Enabled() {
  // Worn pieces, their save data and the rebuilt hero can each change the stats, so any of the
  // three rebuilds the list.
  Listen(InventoryController_Tetris::OnEquipmentCollectionChanged, &HeroStatView::RefreshView);
  Listen(TetrisEquipmentSaveData::OnSaveDataChanged, &HeroStatView::RefreshView);
  Listen(HeroPlayer::OnHeroRebuilt, &HeroStatView::RefreshView);
  RefreshView();
}

void HeroStatView::RefreshView() {
  // Clearing comes before the check for a hero, so that losing him leaves an empty list and not
  // his old stats.
  statPanelContainer->DestroyChildren();
  if (!HeroPlayer::instance) return;
  for (const Stat* stat : HeroPlayer::instance->GetCombatUnit()->GetAllStatsFields()) {
    const std::string tag = stat->tag;
    // Checked here as well as in the panel's Bind, which spares creating panels that would only be
    // hidden.
    if (stat->GetFinalValue() <= 0 || std::ranges::count(ignoreStatList, tag) > 0) continue;
    GetScene().Instantiate(*statPanelPrefab, {statPanelContainer}).Bind(tag);
  }
}

}  // namespace grimvale
