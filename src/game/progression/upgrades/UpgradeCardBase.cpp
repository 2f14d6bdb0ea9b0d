/*
 * Draws one upgrade and lets the player put points into it or take them out. SetIDView must come
 * first, then Bind, which looks up the row that the other methods read without a test. AddPoint
 * and DeductPoint change the selected hero's stat, redraw the card and raise
 * OnUpgradeCardPointAllocated.
 */
#include "game/progression/upgrades/UpgradeCardBase.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/UpgradeData.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/progression/upgrades/UpgradeView.h"

namespace grimvale {

REGISTER_CLASS(UpgradeCardBase);

void UpgradeCardBase::Describe(Schema<UpgradeCardBase>& schema) {
  schema.Field("icon", &UpgradeCardBase::icon);
  schema.Field("nameText", &UpgradeCardBase::nameText);
  schema.Field("levelText", &UpgradeCardBase::levelText);
  schema.Field("idText", &UpgradeCardBase::idText);
  schema.Field("OnUpgradePurchased", &UpgradeCardBase::OnUpgradePurchased);
  schema.Field("skillTreeNameUnavailableColor", &UpgradeCardBase::skillTreeNameUnavailableColor);
  schema.Field("skillIconUnAvailableColor", &UpgradeCardBase::skillIconUnAvailableColor);
  schema.Field("skillIconAvailableColor", &UpgradeCardBase::skillIconAvailableColor);
}

void UpgradeCardBase::SetIDView(int id) {
  sourceID = id;
  if (idText) idText->SetText(std::to_string(id));
}

// Asked anew each time, since the selected hero can change; null while he has no entry for this
// upgrade.
const HeroStatSaveData* UpgradeCardBase::SaveData() const { return HeroSaveData::Selected()->GetHeroStat(upgradeData->Key); }

void UpgradeCardBase::Bind() {
  upgradeData = FindRow<UpgradeData>(sourceID);
  if (!upgradeData) throw DataError(fmt::format("there is no upgrade row {}", sourceID));
  // Without an icon in the row the card keeps the sprite it had.
  if (const Sprite* sprite = upgradeData->GetIcon()) icon->SetSprite(sprite);
  nameText->SetText(upgradeData->Key);
  if (levelText) levelText->Object().SetActive(upgradeData->MaxLevel > 0);
  const bool owned = SaveData();
  ShowIcon(owned ? skillIconAvailableColor : skillIconUnAvailableColor, owned);
  RefreshView();
}

void UpgradeCardBase::AddPoint() {
  const HeroStatSaveData* entry = SaveData();
  // Points are checked before the level, so a full card with no points left gives the points hint.
  // A negative MaxLevel sets no limit. At 3, level 2 may still rise and level 3 may not; at 0, an
  // upgrade without an entry can be bought, but one with an entry cannot.
  if (UpgradeView::GetRemainingSkillPoints() <= 0) {
    HintViewManager::PlayMessage("NoRemainingSkillPoints");
  } else if (entry && upgradeData->MaxLevel >= 0 && entry->Level >= upgradeData->MaxLevel) {
    HintViewManager::PlayMessage("AtMaxLevel");
  } else {
    if (entry) LogInfo("LEVEL UP");
    HeroSaveData::Selected()->LevelUpStat(upgradeData->Key, sourceID);
    OnUpgradePurchased.Raise();
  }
  // Reached after a refusal too, so OnUpgradeCardPointAllocated does not prove that a point was
  // spent; OnUpgradePurchased is raised only on that path.
  RefreshView();
  OnUpgradeCardPointAllocated.Raise();
}

void UpgradeCardBase::DeductPoint() {
  if (!SaveData()) return;
  HeroSaveData::Selected()->DeductStatLevel(upgradeData->Key);
  RefreshView();
  OnUpgradeCardPointAllocated.Raise();
}

std::string UpgradeCardBase::GetMaxLevelString(const UpgradeData& upgradeData) {
  return upgradeData.MaxLevel > 0 ? fmt::format("/{}", upgradeData.MaxLevel) : "";
}

void UpgradeCardBase::SetToOwned(const HeroStatSaveData& saveData) {
  ShowIcon(Color(), true);
  nameText->SetColor(Color());
  if (levelText) levelText->SetColor(Color());
  ShowLevel(fmt::format("Lv. {}", saveData.Level), true);
}

void UpgradeCardBase::SetToAvailable() {
  // The icon takes the available look, while both texts keep the unavailable colour.
  ShowIcon(skillIconAvailableColor, true);
  nameText->SetColor(skillTreeNameUnavailableColor);
  if (levelText) levelText->SetColor(skillTreeNameUnavailableColor);
  ShowLevel("Lv.0", upgradeData->MaxLevel > 0);
}

void UpgradeCardBase::SetToUnAvailable() {
  ShowIcon(skillIconUnAvailableColor, false);
  ShowLevel("Lv.0", false);
}

void UpgradeCardBase::ShowIcon(Color color, bool colorful) {
  icon->SetColor(color);
  icon->SetSaturation(colorful ? 1 : 0);
}

void UpgradeCardBase::ShowLevel(const std::string& level, bool shown) {
  if (!levelText) return;
  // "Lv. 2" with a MaxLevel of 5 reads "Lv. 2/5"; with 0 or less, just "Lv. 2". The text is set
  // even when it is to be hidden.
  levelText->SetText(level + GetMaxLevelString(*upgradeData));
  levelText->Object().SetActive(shown);
}

}  // namespace grimvale
