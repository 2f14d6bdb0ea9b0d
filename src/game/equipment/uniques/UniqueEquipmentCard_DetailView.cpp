/*
 * Carries out what the player does in the detail popup of a unique item. Bind stores the save and
 * its table row, then draws the item through RefreshView or, when it needs a balance reset, shows
 * the reason. Start ties the buttons to methods that change the item, the runes and the
 * currencies. Wearing and salvaging close the view, while enchanting, socketing and levelling
 * leave the redraw to the events that Enabled listens to. RefreshView also picks the rune word
 * that Enchant later uses.
 */
#include "game/equipment/uniques/UniqueEquipmentCard_DetailView.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/tables/RunewordData.h"
#include "game/data/tables/UniqueEquipmentData.h"
#include "game/equipment/runes/RuneSlot.h"
#include "game/equipment/uniques/UniqueEquipment_RuneSlotView.h"
#include "game/interface/currency/PurchaseButton.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/interface/widgets/CardProgressBar.h"
#include "game/interface/widgets/CoinBurstController.h"
#include "game/progression/items/ItemSystem.h"

namespace grimvale {
namespace {

using View = UniqueEquipmentCard_DetailView;

constexpr int kBurstCount = 30;
constexpr float kBurstRadius = 300;

// Groups without a wearing position give nullopt, and Equip then leaves the item where it is.
std::optional<EquipmentPosition> PositionOf(EquipmentGroup group) {
  switch (group) {
    case EquipmentGroup::Weapon: return EquipmentPosition::MainHand;
    case EquipmentGroup::HeadGear: return EquipmentPosition::Head;
    case EquipmentGroup::Armor: return EquipmentPosition::Body;
    case EquipmentGroup::Boots: return EquipmentPosition::Feet;
    case EquipmentGroup::Amulets: return EquipmentPosition::Necklace;
    case EquipmentGroup::Gloves: return EquipmentPosition::Hands;
    case EquipmentGroup::Pets: return EquipmentPosition::Pet;
    default: return std::nullopt;
  }
}

}  // namespace

REGISTER_CLASS(UniqueEquipmentCard_DetailView);

void View::Describe(Schema<View>& schema) {
  schema.Extends<EquipmentCard_DetailViewBase>();
  schema.Field("equipButton", &View::equipButton);
  schema.Field("unEquipButton", &View::unEquipButton);
  schema.Field("deleteButton", &View::deleteButton);
  schema.Field("equipmentInfoContainer", &View::equipmentInfoContainer);
  schema.Field("runewordPreviewPanel", &View::runewordPreviewPanel);
  schema.Field("runewordPreviewTitleText", &View::runewordPreviewTitleText);
  schema.Field("nextRunewordPreviewButton", &View::nextRunewordPreviewButton);
  schema.Field("prevRunewordPreviewButton", &View::prevRunewordPreviewButton);
  schema.Field("previewRuneSlots", &View::previewRuneSlots);
  schema.Field("enchantButton", &View::enchantButton);
  schema.Field("addSocketButton", &View::addSocketButton);
  schema.Field("petLevelUpButton", &View::petLevelUpButton);
  schema.Field("salvageHammerGetText", &View::salvageHammerGetText);
  schema.Field("cardProgressBar", &View::cardProgressBar);
  schema.Field("IsAtMaxLevelText", &View::IsAtMaxLevelText);
  schema.Field("addionalInfo", &View::addionalInfo);
  schema.Operation("SetAsPreviewView", &View::SetAsPreviewView);
}

void View::Enabled() {
  EquipmentCard_DetailViewBase::Enabled();
  // Enchant, AddSocket and LevelUp do not call RefreshView themselves, so without these events the
  // costs and buttons would stay outdated after a purchase. An event that arrives before Bind is
  // ignored by RefreshView.
  for (Event<>* change :
       {&RuneSaveData::OnAmountChanged, &UniqueEquipmentSaveData::OnSaveDataChanged, &CurrencySaveData::OnAmountChanged}) {
    Listen(*change, &View::RefreshView);
  }
}

void View::Start() {
  EquipmentCard_DetailViewBase::Start();
  nextRunewordPreviewButton->onClick.Subscribe(this, &View::PressNext);
  prevRunewordPreviewButton->onClick.Subscribe(this, &View::PressPrev);
  enchantButton->onClick.Subscribe(this, &View::Enchant);
  deleteButton->onClick.Subscribe(this, &View::DeleteUnique);
  addSocketButton->onClick.Subscribe(this, &View::AddSocket);
  equipButton->onClick.Subscribe(this, &View::Equip);
  unEquipButton->onClick.Subscribe(this, &View::UnEquip);
  // A layout may leave out the level-up button; the other buttons here are required.
  if (petLevelUpButton) petLevelUpButton->onClick.Subscribe(this, &View::LevelUp);
}

void View::Bind(std::shared_ptr<EquipmentSaveData> save, int hero) {
  constexpr int kUniqueRarity = 4;
  // The cast does no check at run time, so a save of another kind must not be passed in.
  item = std::static_pointer_cast<UniqueEquipmentSaveData>(save);
  // The rarity is set to 4 in any case, but the save is written only when it held another value,
  // so reopening the view does not store it again.
  if (std::exchange(item->rarity, kUniqueRarity) != kUniqueRarity) item->Store();
  // Both pointers are set before the base class binds. They point to the same table row, which
  // this view does not own.
  equipmentData = row = item->GetData();
  EquipmentCard_DetailViewBase::Bind(std::move(save), hero);
  addionalInfo->Bind(item);

  const BalanceCheck balance = item->EquipmentBalancedUpdated(row);
  if (!balance.changed) return RefreshView();
  ShowBalanceReason(balance.reason);
  equipmentInfoContainer->SetActive(false);
}

// Call this after Bind, because RefreshView switches the equip or unequip button on again.
void View::SetAsPreviewView() {
  for (Button* button : {equipButton, unEquipButton, deleteButton}) button->Object().SetActive(false);
  if (petLevelUpButton) petLevelUpButton->Object().SetActive(false);
}

// Without a row the answer is false, so this can be asked even when the item has left the table.
bool View::IsPet() const { return row && row->GetEquipmentGroup() == EquipmentGroup::Pets; }

// The last entry of LevelUpCost marks the top level and is not charged. With ten entries, levels 0
// to 8 can still rise and 9 is the maximum.
bool View::IsAtMaxLevel() const { return item->level >= std::ssize(UniqueEquipmentData::LevelUpCost) - 1; }

// The level check comes first, since it stops the lookups after it from going past the end of the
// tables.
bool View::CanLevelUp() const {
  return !IsAtMaxLevel() && item->amount >= UniqueEquipmentData::UpgradeCardAmountNeed.at(item->level) &&
         CurrencySaveData::CanAfford(CurrencyType::Gold, UniqueEquipmentData::LevelUpCost.at(item->level));
}

bool View::HaveEnchantMaterials(const RunewordData& word) {
  const std::vector<int> runes = word.GetRunewordIDs();
  // Each rune is compared with how often its id occurs in the word. For runes 3, 3, 7 the player
  // needs two of rune 3 and one of rune 7; checking for one apiece would let the word be bought
  // with too few.
  return std::ranges::all_of(
      runes, [&](int id) { return RuneSaveData::GetOrCreateRuneSaveData(id)->amount >= std::ranges::count(runes, id); });
}

bool View::HaveSocketForTheRuneWord(const RunewordData& word) const {
  return item->RuneSlots >= std::ssize(word.GetRunewordIDs());
}

bool View::CanEnchant(const RunewordData& word) const {
  return HaveEnchantMaterials(word) && HaveSocketForTheRuneWord(word) &&
         CurrencySaveData::CanAfford(CurrencyType::Gold, RunewordData::GetEnchantCost(word.Tier));
}

void View::Equip() {
  // A blank SpecificHero lets any hero wear the item. Text that does not parse as a number equals
  // no hero id, so such an item is refused to everyone.
  const bool isAnothers = !Trim(row->SpecificHero).empty() && ParseInt(row->SpecificHero) != heroID;
  if (isAnothers || !HeroSaveData::Find(heroID)) {
    LogInfo("I CANNOT EQUIP THAT.");
    return HintViewManager::PlayMessage("ICANNOTEQUIPTHAT");
  }
  if (const auto position = PositionOf(row->GetEquipmentGroup())) item->SetToEquip(*position, heroID);
  CloseView();
}

void View::UnEquip() {
  item->SetToUnEquip(heroID);
  CloseView();
}

void View::PressNext() {
  currentRunewordPreviewIndex++;
  RefreshView();
}

void View::PressPrev() {
  currentRunewordPreviewIndex--;
  RefreshView();
}

void View::Enchant() {
  // Keeps its own pointer, because paying below can trigger RefreshView, which sets
  // selectedRuneWordData to null once the item is enchanted.
  const RunewordData* word = selectedRuneWordData;
  if (!word) return;
  if (!CanEnchant(*word)) return HintViewManager::PlayMessage("NotEnoughMaterials");
  // The roll comes before the payment, so a failed roll costs neither runes nor gold.
  if (!item->RollRunewordAffix(*word)) return;
  // A rune that the word repeats is visited as often, so runes 3, 3, 7 take two of rune 3,
  // matching HaveEnchantMaterials.
  for (const int id : word->GetRunewordIDs()) RuneSaveData::GetOrCreateRuneSaveData(id)->ChangeAmount(-1);
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-RunewordData::GetEnchantCost(word->Tier));
  PlayHammerVFX();
}

void View::AddSocket() {
  if (item->RuneSlots >= MaxSockets || !CurrencySaveData::CanAfford(CurrencyType::WeaponMaterial, item->GetAddSocketCost())) {
    return HintViewManager::PlayNotEnoughCurrency(CurrencyType::WeaponMaterial);
  }
  item->AddSocket();
  PlayHammerVFX();
}

void View::LevelUp() {
  if (!CanLevelUp()) return HintViewManager::PlayNotEnoughCurrency(CurrencyType::Gold);
  // Both prices are looked up by the current level, so they must be taken before LevelUp moves the
  // item on.
  CurrencySaveData::GetCurrencySave(CurrencyType::Gold)->ChangeAmount(-UniqueEquipmentData::LevelUpCost.at(item->level));
  item->SetAmount(-UniqueEquipmentData::UpgradeCardAmountNeed.at(item->level));
  item->LevelUp();
}

void View::DeleteUnique() {
  if (CoinBurstController* bursts = CoinBurstController::Instance) {
    const Vec3 from = balanceResetButton->Position();
    if (item->Enchanted) bursts->PlayCoinBurst(ItemType::Shards, from, kBurstCount, kBurstRadius);
    bursts->PlayCoinBurst(ItemType::WeaponMaterial, from, kBurstCount, kBurstRadius);
  }
  // A worn item is taken off its hero before it is salvaged, so that the hero does not go on
  // listing it.
  if (item->equipmentPosition != EquipmentPosition::Bag) item->SetToUnEquip(heroID);
  item->Salvage();
  CloseView();
}

void View::BalanceResetEquipment() {
  // An item whose row is gone or no longer available has nothing to be replaced with, so it is
  // just salvaged.
  if (!row || !row->Available) return DeleteUnique();
  if (IsPet()) {
    item->RenewAffixes();
    return CloseView();
  }
  // The old socket count is kept within the row's present limits. With limits of 2 and 4, an item
  // with five sockets comes back with four, and one with a single socket with two.
  ItemSystem::GetNewUniqueEquipment(row->ID, std::max(row->MinSocket, std::min(item->RuneSlots, row->MaxSocket)), true, false);
  DeleteUnique();
}

}  // namespace grimvale
