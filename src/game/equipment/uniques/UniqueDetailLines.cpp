// What the detail view of a unique item shows.
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/stats/CombatUnit.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/AffixData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/RunewordData.h"
#include "game/data/tables/SkillData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/data/text/GameDataValue.h"
#include "game/equipment/runes/RuneSlot.h"
#include "game/equipment/uniques/UniqueEquipmentCard_DetailView.h"
#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/text/StringExtension.h"
#include "game/interface/widgets/CardProgressBar.h"

namespace grimvale {
namespace {

using View = UniqueEquipmentCard_DetailView;
using Words = StringExtension;

// The position in this array is the hero id that a row's SpecificHero holds, so the order must
// match the ids: "2" gives "Ice Mage Only".
constexpr std::array kHeroOnly{"Gunslinger Only", "Berserker Only", "Ice Mage Only", "Druid Only", "Shield Hero Only"};

// The text is filled in with a newly made CombatUnit, not the buffed one that GetPrimaryValue
// prepares, so this item's bonuses do not enter through it.
std::string WithValues(std::string text) {
  CombatUnit empty;
  return GameDataValue::GetFullTranslatedGameDataValue(std::move(text), &empty, GameDataValue::heroUnit);
}

/// The rune words that an item can take, cheapest first.
std::vector<const RunewordData*> RunewordsFor(const UniqueEquipmentData& item) {
  // A multimap sorts by tier and keeps words of equal tier in the order they were added. Tiers 3,
  // 1, 3 come out as 1, then the two 3s in table order. A plain map would lose the second 3, and a
  // changing order would make currentRunewordPreviewIndex point to another word after a refresh.
  std::multimap<int, const RunewordData*> byTier;
  for (const RunewordData* word : AllRows<RunewordData>()) {
    const bool fits = EquipmentSaveData::HaveCrossReferenceTags(word->EquipmentTags, item.EquipmentTags);
    // Words without affixes are left out, as they would have no effect to preview.
    if (fits && !word->GetRunewordAffixes().empty()) byTier.emplace(word->Tier, word);
  }
  std::vector<const RunewordData*> words;
  for (const auto& [tier, word] : byTier) words.push_back(word);
  return words;
}

}  // namespace

void View::RefreshView() {
  // Events can call this before Bind has set an item. An item in need of a balance reset is not
  // drawn either; Bind shows the reason for it instead.
  if (!item || item->EquipmentBalancedUpdated(row).changed) return;
  EquipmentCard_DetailViewBase::RefreshView();
  // The calls from here to SetRuneword add their text as they run, so their order is the order of
  // the lines in the view.
  SetPetProgressBar();
  SetHeroOnlyText();
  SetSkillText();
  SetPetDesc();
  SpawnAffixesText(item->SavedAffixes, AffixSaveType::Implicit);
  SetAttributeScaling();
  SetRuneword();
  SetAddSocketButton();
  addionalInfo->RefreshView();

  const bool isInBag = item->equipmentPosition == EquipmentPosition::Bag;
  equipButton->Object().SetActive(isInBag);
  unEquipButton->Object().SetActive(!isInBag);
  // For other items the button is left as it was, not switched on, so a view that SetAsPreviewView
  // has changed keeps it hidden.
  if (IsPet()) deleteButton->Object().SetActive(false);
  salvageHammerGetText->SetText(fmt::format("+{}", item->GetSalvageWeaponMaterialCount()));
}

void View::SetPrimaryStatText() {
  const std::string value = GetPrimaryValue();
  // GetPrimaryValue returns an empty string for groups without a main number, such as boots, and
  // no blank line is added for them.
  if (value.empty()) return;
  AddLine(Words::SizeChange(HaveAffixBoostOnImplicit(*item, *row) ? Words::ColorChanged(value, Words::Blue) : value, 40));
}

std::string View::GetPrimaryValue() const {
  CombatUnit preview;
  // The item's bonuses are applied to a throwaway unit, so the damage formulas can count them
  // without touching a real hero's unit.
  EquipmentSaveData::GetBuffedEquipmentDummyCombatUnit(item.get(), row, preview);
  const auto hero = HeroSaveData::Find(heroID);
  const int heroLevel = hero ? hero->currentLevel : 0;
  // Hero levels are stored from 0 and shown from 1: a stored 4 reads "Lv. 5". A hero that is not
  // found counts as level 0 and reads "Lv. 1".
  const std::string atLevel = Words::SizeChange(Words::ColorChanged(fmt::format(" (Lv. {})", heroLevel + 1), Words::Grey), 30);

  if (row->GetEquipmentGroup() == EquipmentGroup::Weapon) {
    const auto [min, max] = GameValue::GetUltimateBaseDamage(*row, preview, heroLevel);
    return GetWeaponDisplayValue(min, max) + atLevel;
  }
  if (row->GetEquipmentGroup() == EquipmentGroup::Armor) {
    return fmt::format("{}: {}{}", Words::Translate("EquipmentView_Defence"),
                       GameValue::GetEquipmentDefence(*row, *item, heroLevel), atLevel);
  }
  if (IsPet() && row->GetEquipmentValueType() == EquipmentValueType::DivineProtection) {
    // The chance is printed per thousand, so 25 reads as 25‰, which is 2.5 percent.
    return fmt::format("Chance: {}‰", GameValue::GetDivineProtectionChance(item->level));
  }
  if (IsPet() && row->GetEquipmentValueType() == EquipmentValueType::Damage) {
    const auto [min, max] = GameValue::GetMinMaxDamage(*row, *item, preview);
    return fmt::format("Damage: {} - {}", min, max);
  }
  return "";
}

void View::SetPetProgressBar() {
  // The progress bar stands for the whole level-up section. When a layout leaves it out, the
  // button and texts below are not touched and may be missing too.
  if (!cardProgressBar) return;
  const bool grows = IsPet() && !IsAtMaxLevel();
  cardProgressBar->Object().SetActive(grows);
  petLevelUpButton->Object().SetActive(grows);
  IsAtMaxLevelText->SetActive(IsPet() && !grows);
  itemTierText->SetText(IsPet() ? fmt::format("Level: {}", item->level) : "");
  // Returns before the lookups below, because at() throws for a level beyond the end of a table.
  if (!grows) return;
  cardProgressBar->SetView(static_cast<int>(item->amount), UniqueEquipmentData::UpgradeCardAmountNeed.at(item->level));
  petLevelUpButton->SetCost(CurrencyType::Gold, UniqueEquipmentData::LevelUpCost.at(item->level));
  petLevelUpButton->SetView(CanLevelUp());
}

void View::SetHeroOnlyText() {
  if (Trim(row->SpecificHero).empty()) return;
  // Text that is not a number becomes -1. The range check then keeps it, like an id above 4, from
  // indexing the array, and the line reads "()".
  const int id = ParseInt(row->SpecificHero).value_or(-1);
  const std::string line = fmt::format("({})", id >= 0 && id < std::ssize(kHeroOnly) ? kHeroOnly[id] : "");
  AddLine(id == PlayerSaveData::GetPlayerSaveData()->SelectedHero ? line : Words::ColorChanged(line, Words::Red));
}

void View::SetSkillText() {
  const std::string& key = row->SkillData;
  if (Trim(key).empty()) return;
  // A key of "Fireball" looks up "Skills/Fireball_Desc". A missing translation shows the fallback
  // text in its place, while a missing skill row replaces the whole line with a red notice.
  const std::string description = Words::TranslateOr("Skills/" + key + "_Desc", "Missing Translation of Skills/" + key);
  AddLine(FindRow<SkillData>(key) ? Words::ColorChanged(WithValues(description), Words::Blue)
                                  : Words::ColorChanged("Missing Skill Data: " + key, Words::Red));
}

void View::SetPetDesc() {
  if (IsPet()) AddLine(WithValues(Words::Translate("Equipments/PetDesc_" + row->Key)));
}

void View::SetRuneword() {
  // An enchanted item gets an empty list, which hides the preview and the enchant button and sets
  // selectedRuneWordData to null, so Enchant returns early.
  const auto words = item->Enchanted ? std::vector<const RunewordData*>() : RunewordsFor(*row);
  selectedRuneWordData = words.empty() ? nullptr : words.at(currentRunewordPreviewIndex);
  runewordPreviewPanel->SetActive(!words.empty());
  enchantButton->Object().SetActive(!words.empty());
  if (selectedRuneWordData) SetRunewordPreview(*selectedRuneWordData, static_cast<int>(words.size()));
  if (!item->Enchanted) return;
  AddLine(Words::ColorChanged(item->Runeword, Words::RunewordColor));
  SpawnAffixesText(item->SavedAffixes, AffixSaveType::Runeword);
}

void View::SetRunewordPreview(const RunewordData& word, int wordCount) {
  const std::vector<int> runes = word.GetRunewordIDs();
  AddLine(Words::ColorChanged(word.Key, Words::Grey));
  for (const AffixData* affix : word.GetRunewordAffixes()) {
    AddLine(Words::ColorChanged(AffixData::GetAffixDesc(affix->Key, row, item.get()).text, Words::Grey));
  }
  // The preview stays visible when sockets are missing, and the red line names the total the word
  // needs, not the number still lacking.
  if (!HaveSocketForTheRuneWord(word)) {
    AddLine(Words::ColorChanged(Words::Format(Words::Translate(TRANSLATION_REQUIRE_RUNESLOT), {std::to_string(runes.size())}),
                                Words::Red));
  }

  runewordPreviewTitleText->SetText(Words::ColorChanged(word.Key, Words::RunewordColor));
  // PressNext and PressPrev change the index without a range check. Hiding the buttons at the ends
  // keeps it within the list: with three words, next disappears at index 2 and prev at 0.
  nextRunewordPreviewButton->Object().SetActive(currentRunewordPreviewIndex < wordCount - 1);
  prevRunewordPreviewButton->Object().SetActive(currentRunewordPreviewIndex > 0);
  // A word of three runes fills cells 0 to 2 and hides the rest. Runes beyond the last cell are
  // not drawn.
  for (size_t i = 0; i < previewRuneSlots.size(); i++) {
    previewRuneSlots[i]->Object().SetActive(i < runes.size());
    if (i < runes.size()) previewRuneSlots[i]->SetRune(runes[i]);
  }
  enchantButton->SetCost(CurrencyType::Gold, RunewordData::GetEnchantCost(word.Tier));
  enchantButton->SetView(CanEnchant(word));
}

void View::SetAddSocketButton() {
  // An enchanted item takes no more sockets. Otherwise the row sets the limit: with MaxSocket 4,
  // an item with three sockets shows the button and one with four hides it.
  const bool hasRoom = !item->Enchanted && item->RuneSlots < row->MaxSocket;
  addSocketButton->Object().SetActive(hasRoom);
  if (!hasRoom) return;
  addSocketButton->SetCost(CurrencyType::WeaponMaterial, item->GetAddSocketCost());
  addSocketButton->SetView(CurrencySaveData::CanAfford(CurrencyType::WeaponMaterial, item->GetAddSocketCost()));
}

}  // namespace grimvale
