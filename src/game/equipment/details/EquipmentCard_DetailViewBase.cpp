/*
 * Fills a pop-up with the description of one equipment record, as a column of text lines spawned
 * from a template. Bind hands the record to the base card and writes the type and key; RefreshView
 * then empties the column and starts it again with the primary line. Subclasses extend RefreshView
 * and append their lines through AddLine and SpawnAffixesText, so the order of calls is the order
 * on screen. The details toggle flips a flag and runs RefreshView again. Apart from the text, the
 * view keeps a list of running hammer effects, which it must empty when it is disabled.
 */
#include "game/equipment/details/EquipmentCard_DetailViewBase.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "game/data/saves/EquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/EquipmentData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/text/StringConst.h"
#include "game/equipment/cards/AffixText.h"
#include "game/equipment/cards/EquipmentColorManager.h"
#include "game/equipment/cards/Show.h"
#include "game/equipment/details/AttributePanel.h"
#include "game/equipment/figures/HeroFigures.h"
#include "game/interface/UIController.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

constexpr Color kAffixColor = Color::Hex(0x5285EF);
// The index is the record's rarity number, so the order matters: 2 gives "Rare" and the
// translation key EquipmentRarity_Rare.
constexpr std::array kRarities{"Common", "Magical", "Rare", "Legendary", "Unique"};

std::string Complaint(const std::string& text) { return StringExtension::ColorChanged(text, StringExtension::Red); }

}  // namespace

void EquipmentCard_DetailViewBase::Describe(Schema<EquipmentCard_DetailViewBase>& schema) {
  schema.Extends<EquipmentCardBase>();
  schema.Field("closeButtons", &EquipmentCard_DetailViewBase::closeButtons);
  schema.Field("nameText", &EquipmentCard_DetailViewBase::nameText);
  schema.Field("equipmentTypeText", &EquipmentCard_DetailViewBase::equipmentTypeText);
  schema.Field("equipmentGuidText", &EquipmentCard_DetailViewBase::equipmentGuidText);
  schema.Field("itemTierText", &EquipmentCard_DetailViewBase::itemTierText);
  schema.Field("affixTextPrefab", &EquipmentCard_DetailViewBase::affixTextPrefab);
  schema.Field("affixTextContainer", &EquipmentCard_DetailViewBase::affixTextContainer);
  schema.Field("balanceUpdatePanel", &EquipmentCard_DetailViewBase::balanceUpdatePanel);
  schema.Field("balanceResetButton", &EquipmentCard_DetailViewBase::balanceResetButton);
  schema.Field("balanceUpdatedReason", &EquipmentCard_DetailViewBase::balanceUpdatedReason);
  schema.Field("upgradeHammerVFX", &EquipmentCard_DetailViewBase::upgradeHammerVFX);
  schema.Field("upgradeHammerContainer", &EquipmentCard_DetailViewBase::upgradeHammerContainer);
  schema.Field("OnLevelUpVFX", &EquipmentCard_DetailViewBase::OnLevelUpVFX);
  schema.Field("attributeScalingPanel", &EquipmentCard_DetailViewBase::attributeScalingPanel);
  schema.Field("vitalityPanel", &EquipmentCard_DetailViewBase::vitalityPanel);
  schema.Field("strengthPanel", &EquipmentCard_DetailViewBase::strengthPanel);
  schema.Field("dexterityPanel", &EquipmentCard_DetailViewBase::dexterityPanel);
  schema.Field("intelligencePanel", &EquipmentCard_DetailViewBase::intelligencePanel);
  schema.Field("detailsToggleButton", &EquipmentCard_DetailViewBase::detailsToggleButton);
  schema.Field("showingDetailColor", &EquipmentCard_DetailViewBase::showingDetailColor);
  schema.Field("notShowingDetailColor", &EquipmentCard_DetailViewBase::notShowingDetailColor);
  schema.Operation("CloseView", &EquipmentCard_DetailViewBase::CloseView);
}

// Looks up the table row of each saved affix, as the tag is kept there and not in the record. An
// affix whose row is gone counts as no match.
bool EquipmentCard_DetailViewBase::HasAffixWithStatTag(const EquipmentSaveData& save, std::string_view statTag) {
  return std::ranges::any_of(save.SavedAffixes, [&](const AffixSave& affix) {
    const AffixData* row = FindRow<AffixData>(affix.Key);
    return row && row->StatTag == statTag;
  });
}

// Looks for "WeaponDamage" alone, while GetWeaponDisplayValue also accepts "UltimateDamage".
bool EquipmentCard_DetailViewBase::HaveAffixBoostOnImplicit(const EquipmentSaveData& save, const EquipmentData& data) {
  return data.GetEquipmentGroup() == EquipmentGroup::Weapon && HasAffixWithStatTag(save, "WeaponDamage");
}

// The reset and toggle buttons are optional, so a layout without them still works. The toggle is
// painted once here so that its colour matches the flag before the first press.
void EquipmentCard_DetailViewBase::Start() {
  for (Button* button : closeButtons) button->onClick.Subscribe(this, &EquipmentCard_DetailViewBase::CloseView);
  if (balanceResetButton) balanceResetButton->onClick.Subscribe(this, &EquipmentCard_DetailViewBase::BalanceResetEquipment);
  if (detailsToggleButton) detailsToggleButton->onClick.Subscribe(this, &EquipmentCard_DetailViewBase::ToggleShowDetails);
  PaintDetailsToggle();
}

void EquipmentCard_DetailViewBase::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  // The pointer is moved away here, so the two calls below read the card's members and not the
  // parameter. SetEquipmentTypeText also needs equipmentData, and writes nothing while that is
  // null.
  EquipmentCardBase::Bind(std::move(save), hero);
  SetEquipmentTypeText();
  SetGUIDText();
}

void EquipmentCard_DetailViewBase::ShowEquipmentIsBalanceUpdated() {
  if (nameText) nameText->Object().SetActive(false);
  if (equipmentTypeText) equipmentTypeText->Object().SetActive(false);
  Show(balanceUpdatePanel, true);
  EquipmentCardBase::ShowEquipmentIsBalanceUpdated();
}

void EquipmentCard_DetailViewBase::ShowBalanceReason(const std::string& reason) {
  ShowEquipmentIsBalanceUpdated();
  if (balanceUpdatedReason) balanceUpdatedReason->SetText(reason);
}

// Data mistakes are shown in the text itself: a blank type or a missing translation writes a red
// message that says what to add. With both present, the text is the rarity's name, a space and the
// type's name.
void EquipmentCard_DetailViewBase::SetEquipmentTypeText() {
  if (!equipmentData || !equipmentTypeText) return;
  const std::string& type = equipmentData->EquipmentType;
  if (Trim(type).empty()) return equipmentTypeText->SetText(Complaint("Missing Equipment Type in Data."));
  const std::string typeName = StringExtension::TranslateOr("EquipmentType_" + type);
  if (typeName.empty()) return equipmentTypeText->SetText(Complaint("Add EquipmentType: " + type + " in EquipmentType_"));
  const size_t rarity = equipmentSaveData->rarity;
  // A rarity past the end of the table gives an empty name instead of a read out of bounds. A
  // negative number would become huge as size_t and take the same path.
  const std::string rarityName =
      rarity < kRarities.size() ? StringExtension::Translate(std::string("EquipmentRarity_") + kRarities[rarity]) : "";
  equipmentTypeText->SetText(rarityName + " " + typeName);
}

void EquipmentCard_DetailViewBase::SetGUIDText() {
  if (equipmentGuidText) equipmentGuidText->SetText(equipmentSaveData->KEY);
}

void EquipmentCard_DetailViewBase::SetNameText() { WriteName(""); }

// Needs the table row, since the translation key is built from it. The suffix is added only to a
// name that was found, not to the red message that stands in for a missing one.
void EquipmentCard_DetailViewBase::WriteName(const std::string& suffix) {
  if (!nameText) return;
  const std::string name = StringExtension::TranslateOr("Equipments/EquipmentName_" + equipmentData->Key);
  nameText->SetColor(EquipmentColorManager::GetUISetting(equipmentSaveData->rarity).nameTextColor);
  nameText->SetText(name.empty() ? Complaint("Add Equipment Name at Equipment_" + equipmentData->Key) : name + suffix);
}

void EquipmentCard_DetailViewBase::RefreshView() {
  // This call is virtual, so a subclass can put more into the name without repeating the rest of
  // the refresh.
  SetNameText();
  if (itemTierText) itemTierText->SetText("Tier " + GetDisplayTierText(equipmentSaveData->tier));
  // The map refers to the lines about to be destroyed, so both are emptied together.
  // SpawnAffixesText fills them again if the subclass calls it.
  affixSaveTextPairs.clear();
  affixTextContainer->DestroyChildren();
  SetPrimaryStatText();
}

Text& EquipmentCard_DetailViewBase::AddLine(std::string_view text) {
  Text& line = GetScene().Instantiate(*affixTextPrefab, {affixTextContainer});
  line.SetText(text);
  return line;
}

// With priorities 5, 10 and 5 the lines come out as 10, the first 5, then the second 5. The map
// keys are the addresses of elements in the vector passed in, so callers must pass the record's
// own list and not a temporary copy.
void EquipmentCard_DetailViewBase::SpawnAffixesText(const std::vector<AffixSave>& affixes, AffixSaveType type) {
  // An affix whose row is gone comes last; equal priorities keep the record's order.
  std::multimap<int, const AffixSave*, std::greater<>> byPriority;
  for (const AffixSave& affix : affixes) {
    const AffixData* row = FindRow<AffixData>(affix.Key);
    // A row can hide its affix through ShowText, but an affix without a row still gets a line.
    if (affix.AffixSaveType != type || (row && !row->ShowText)) continue;
    byPriority.emplace(row ? row->SortPriority : std::numeric_limits<int>::min(), &affix);
  }
  for (const auto& [priority, affix] : byPriority) {
    Text& line = AddLine("");
    WriteAffix(line, *affix);
    line.SetColor(kAffixColor);
    affixSaveTextPairs[affix] = &line;
  }
}

// Does not add a line but overwrites the one given, so it can also rewrite a line that is already
// listed. The details flag decides which form of the description is asked for.
void EquipmentCard_DetailViewBase::WriteAffix(Text& line, const AffixSave& affix) const {
  const AffixDescription description =
      AffixData::GetAffixDesc(affix.Key, equipmentData, equipmentSaveData.get(), &affix, showAffixTextDetails);
  line.SetText(description.text);
  // The explained words are made tappable only if the line's template carries an AffixText;
  // without it the line is plain text.
  if (AffixText* words = line.GetComponent<AffixText>()) {
    for (const auto& [family, word] : description.details) words->AddClickableWord(word, family);
  }
}

// Does nothing in a layout without the scaling panel. Where that panel exists, all four attribute
// panels must be set too, because they are used without a test.
void EquipmentCard_DetailViewBase::SetAttributeScaling() {
  if (!attributeScalingPanel) return;
  const std::pair<Symbol, AttributePanel*> panels[] = {{StringConst::Vitality, vitalityPanel},
                                                       {StringConst::Strength, strengthPanel},
                                                       {StringConst::Dexterity, dexterityPanel},
                                                       {StringConst::Intelligence, intelligencePanel}};
  attributeScalingPanel->SetActive(!equipmentData->AttributeScaling.empty());
  for (const auto& [attribute, panel] : panels) {
    // Each panel is hidden first and shown again only on a match, so nothing is left over from the
    // item shown before. If two scalings name the same attribute, the later one overwrites the
    // texts.
    panel->Object().SetActive(false);
    for (const AttributeScaling& scaling : equipmentData->GetAttributeScalings()) {
      if (scaling.scalingStatTag != attribute) continue;
      const int value = HeroFigures::Final(attribute);
      panel->Object().SetActive(true);
      panel->SetText(std::to_string(value));
      // An attribute of 20 with a conversion rate of 2 gives 20 * 2 + 100, shown as "x140%".
      panel->SetSecoundText(fmt::format("x{}%", value * scaling.conversionRate + 100));
    }
  }
}

// The two figures arrive already worked out; an affix that raises damage only turns them blue
// here. With 12 and 18 the line reads as the translated damage label followed by "12 - 18".
std::string EquipmentCard_DetailViewBase::GetWeaponDisplayValue(int min, int max) const {
  const bool boosted =
      HasAffixWithStatTag(*equipmentSaveData, "WeaponDamage") || HasAffixWithStatTag(*equipmentSaveData, "UltimateDamage");
  const auto figure = [&](int value) {
    return boosted ? StringExtension::ColorChanged(std::to_string(value), StringExtension::Blue) : std::to_string(value);
  };
  return fmt::format("{} {} - {}", StringExtension::Translate("EquipmentView_Damage"), figure(min), figure(max));
}

// Tapping rebuilds the whole column, because RefreshView is virtual and runs the subclass's
// version with the new flag.
void EquipmentCard_DetailViewBase::ToggleShowDetails() {
  showAffixTextDetails = !showAffixTextDetails;
  PaintDetailsToggle();
  RefreshView();
}

void EquipmentCard_DetailViewBase::PaintDetailsToggle() {
  if (Image* face = detailsToggleButton ? detailsToggleButton->GetComponent<Image>() : nullptr) {
    face->SetColor(showAffixTextDetails ? showingDetailColor : notShowingDetailColor);
  }
}

// Without a template or a container nothing happens, and the event is not raised either. Several
// hammers can run at once, each with its own routine to remove it.
void EquipmentCard_DetailViewBase::PlayHammerVFX() {
  if (!upgradeHammerVFX || !upgradeHammerContainer) return;
  OnLevelUpVFX.Raise();
  GameObject& hammer = GetScene().Instantiate(*upgradeHammerVFX, upgradeHammerContainer);
  hammer.SetActive(true);
  _activeHammers.emplace_back(&hammer);
  StartRoutine(RemoveHammerLater(&hammer));
}

// Takes the hammer off the list before destroying it, so the list does not keep an object that is
// gone. The test covers a hammer that was destroyed during the wait of one second.
Routine EquipmentCard_DetailViewBase::RemoveHammerLater(Ref<GameObject> hammer) {
  co_await RealSeconds{1};
  std::erase(_activeHammers, hammer);
  if (hammer) hammer->Destroy();
}

void EquipmentCard_DetailViewBase::CleanupActiveHammerVFX() {
  // The waiting removals are stopped first, as this function now destroys their hammers itself. It
  // stops the component's other routines as well, so a subclass that starts one loses it here.
  StopAllRoutines();
  // The list is swapped for an empty one before the loop, so it holds none of the hammers while
  // they are being destroyed.
  for (GameObject* hammer : std::exchange(_activeHammers, {})) {
    if (hammer) hammer->Destroy();
  }
}

void EquipmentCard_DetailViewBase::RebuildLayout() { GetScene().Get<LayoutQueue>().Flush(); }

void EquipmentCard_DetailViewBase::CloseView() { UIController::PressBack(); }

}  // namespace grimvale
