/*
 * Draws one attribute of the selected hero and turns the ticks of its two buttons into points
 * added or taken. Start wires the buttons, Bind writes the name line, and RefreshView writes the
 * level, the detail text and the button colours. Two keys are in play: statTag picks the name, the
 * worn bonus and the scaling, while upgradeData gives the description and the worth of a level.
 * The worn bonus and the scaling are read anew from the selected hero at each call.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/abilities/DynamicFunctions.h"
#include "game/combat/stats/StatModifier.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/tables/HeroData.h"
#include "game/data/tables/UpgradeData.h"
#include "game/data/text/StringConst.h"
#include "game/interface/text/StringExtension.h"
#include "game/interface/widgets/RepeatingButton.h"
#include "game/progression/upgrades/UpgradeCardBase.h"
#include "game/progression/upgrades/UpgradeView.h"

namespace grimvale {

/// An attribute with its plus and minus buttons, and what it gives the hero at its current total.
class UpgradeCard_Attribute : public UpgradeCardBase {
 public:
  static void Describe(Schema<UpgradeCard_Attribute>& schema) {
    schema.Extends<UpgradeCardBase>();
    schema.Field("addButton", &UpgradeCard_Attribute::addButton);
    schema.Field("deductButton", &UpgradeCard_Attribute::deductButton);
    schema.Field("detailText", &UpgradeCard_Attribute::detailText);
    schema.Field("currentStatValueText", &UpgradeCard_Attribute::currentStatValueText);
    schema.Field("buttonEnableColor", &UpgradeCard_Attribute::buttonEnableColor);
    schema.Field("buttonDisableColor", &UpgradeCard_Attribute::buttonDisableColor);
    schema.Field("statTag", &UpgradeCard_Attribute::statTag);
    schema.Field("addButtonImage", &UpgradeCard_Attribute::addButtonImage);
    schema.Field("deductButtonImage", &UpgradeCard_Attribute::deductButtonImage);
  }

  void Bind() override {
    UpgradeCardBase::Bind();
    using S = StringExtension;
    std::string name = S::Translate(UpgradeView::TranslationGroupUpgrades + statTag + "_Name");
    // A worn bonus of 3 adds " (+3)". Zero or less leaves the name bare, though GetDetailText
    // still counts a negative bonus.
    if (const int worn = WornBonus(); worn > 0) name += " " + S::ColorChanged(fmt::format("(+{})", worn), S::Blue);
    // Only the first gain is named, even where the scaling yields more; without one the name ends
    // here.
    if (const auto gains = HeroData::ExtratAttributeEntryToData(Scaling()); !gains.empty())
      name += S::ChangeToItalic(S::SizeChange(S::ColorChanged(fmt::format(" +{} per lv", gains[0].value), S::Grey), 28));
    nameText->SetText(name);
  }

  void RefreshView() override {
    // Start calls this too, and upgradeData is null until a row is bound; the description below
    // needs its Key.
    if (!upgradeData) return;
    const HeroStatSaveData* entry = SaveData();
    const int level = entry ? entry->Level : 0;
    // The colours only mark what can be done; the ticks reach AddPoint and DeductPoint either way.
    addButtonImage->SetColor(UpgradeView::GetRemainingSkillPoints() > 0 ? buttonEnableColor : buttonDisableColor);
    deductButtonImage->SetColor(level > 0 ? buttonEnableColor : buttonDisableColor);
    detailText->SetText(
        GetDetailText(StringExtension::Translate(UpgradeView::TranslationGroupUpgrades + upgradeData->Key + "_Desc"), level));
    // An entry at level 0 shows "0", while a missing entry shows nothing.
    currentStatValueText->SetText(entry ? std::to_string(level) : "");
  }

 private:
  void Start() override {
    addButton->OnTick.Subscribe(this, [this] { AddPoint(); });
    deductButton->OnTick.Subscribe(this, [this] { DeductPoint(); });
    RefreshView();
  }

  int WornBonus() const { return HeroSaveData::Selected()->GetEquippedTetrisEquipmentsAffixValue(statTag); }
  std::string Scaling() const { return HeroData::GetAttributeScalingString(statTag, HeroSaveData::Selected()->ID); }

  // The scaling is worked out for the worn bonus plus the spent levels, never below 0. With 3
  // worn, level 4 and a Value of 2, the total is 3 + 4 * 2 = 11.
  std::string GetDetailText(const std::string& translation, int level) const {
    // Value counts only when the row is for this same attribute, and then as at least 1; otherwise
    // a level is worth 1.
    const int step = upgradeData->StatTag == statTag ? std::max(upgradeData->Value, 1) : 1;
    std::vector<std::string> numbers;
    for (const auto& modifier :
         DynamicFunctions::ExtractDataEntryToStatModifiers(Scaling(), std::max(WornBonus() + level * step, 0))) {
      numbers.push_back(StringExtension::ColorChanged(
          StringConst::GetDisplayStatTag(modifier->StatTag, static_cast<float>(modifier->value)), "#FFA500"));
    }
    return StringExtension::Format(translation, numbers);
  }

  Ref<RepeatingButton> addButton, deductButton;
  Ref<Image> addButtonImage, deductButtonImage;
  Ref<Text> detailText, currentStatValueText;
  Color buttonEnableColor, buttonDisableColor;
  /// The attribute's name, as in the hero table's columns.
  std::string statTag;
};

REGISTER_CLASS(UpgradeCard_Attribute);

}  // namespace grimvale
