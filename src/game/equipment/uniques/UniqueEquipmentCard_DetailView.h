#pragma once

#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/equipment/details/EquipmentCard_DetailViewBase.h"

namespace grimvale {

class CardProgressBar;
class PurchaseButton;
class RuneSlot;
class UniqueEquipment_RuneSlotView;
class UniqueEquipmentSaveData;
struct RunewordData;
struct UniqueEquipmentData;

/// Describes a unique item, and lets the player wear, socket, enchant, level or salvage it.
class UniqueEquipmentCard_DetailView : public EquipmentCard_DetailViewBase {
 public:
  static constexpr const char* TRANSLATION_REQUIRE_RUNESLOT = "EquipmentView_RequireRuneSlots";
  static constexpr int MaxSockets = UniqueEquipmentSaveData::MostRuneSlots;

  static void Describe(Schema<UniqueEquipmentCard_DetailView>& schema);
  /// A rune that the word repeats is needed as often.
  static bool HaveEnchantMaterials(const RunewordData& word);

  /// Takes unique items only.
  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void RefreshView() override;
  /// Hides the buttons that wear, salvage and level the item.
  void SetAsPreviewView();

  void Equip() override;
  void UnEquip() override;
  void PressNext();
  void PressPrev();
  void Enchant();
  void AddSocket();
  void LevelUp();
  void DeleteUnique();
  /// Swaps an outdated item for a fresh one. A pet is renewed in place, since a fresh one would only join its stack.
  void BalanceResetEquipment() override;

  bool CanLevelUp() const;
  bool HaveSocketForTheRuneWord(const RunewordData& word) const;

 private:
  void Enabled() override;
  void Start() override;
  bool IsPet() const;
  bool IsAtMaxLevel() const;
  bool CanEnchant(const RunewordData& word) const;

  void SetPrimaryStatText() override;
  std::string GetPrimaryValue() const;
  void SetPetProgressBar();
  void SetHeroOnlyText();
  void SetSkillText();
  void SetPetDesc();
  void SetRuneword();
  void SetRunewordPreview(const RunewordData& word, int wordCount);
  void SetAddSocketButton();

  Ref<Button> equipButton, unEquipButton, deleteButton;
  /// Hidden when the item needs a balance reset.
  Ref<GameObject> equipmentInfoContainer;
  Ref<GameObject> runewordPreviewPanel;
  Ref<Text> runewordPreviewTitleText;
  Ref<Button> nextRunewordPreviewButton, prevRunewordPreviewButton;
  /// Six cells.
  std::vector<Ref<RuneSlot>> previewRuneSlots;
  Ref<PurchaseButton> enchantButton, addSocketButton, petLevelUpButton;
  /// The weapon material that salvaging pays.
  Ref<Text> salvageHammerGetText;
  /// A pet's copies. It may be left out, and then so may the level-up's other parts.
  Ref<CardProgressBar> cardProgressBar;
  Ref<GameObject> IsAtMaxLevelText;
  /// The item's sockets.
  Ref<UniqueEquipment_RuneSlotView> addionalInfo;

  std::shared_ptr<UniqueEquipmentSaveData> item;
  /// Nothing once the row has left the table.
  const UniqueEquipmentData* row = nullptr;
  int currentRunewordPreviewIndex = 0;
  const RunewordData* selectedRuneWordData = nullptr;
};

}  // namespace grimvale
