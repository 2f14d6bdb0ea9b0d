#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/data/saves/AffixSave.h"
#include "game/equipment/cards/EquipmentCardBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

class AttributePanel;

/// The pop-up that describes a piece or a unique item line by line. Overrides call the base first.
class EquipmentCard_DetailViewBase : public EquipmentCardBase {
 public:
  static void Describe(Schema<EquipmentCard_DetailViewBase>& schema);
  /// Whether it is a weapon with an affix that raises its own damage.
  static bool HaveAffixBoostOnImplicit(const EquipmentSaveData& save, const EquipmentData& data);

  void Bind(std::shared_ptr<EquipmentSaveData> save, int hero) override;
  void ShowEquipmentIsBalanceUpdated() override;
  /// Writes the name and the tier, and clears the lines down to the primary one. Needs the row.
  virtual void RefreshView();
  virtual void Equip() {}
  virtual void UnEquip() {}
  virtual void BalanceResetEquipment() {}
  virtual void CloseView();
  void ToggleShowDetails();
  void PlayHammerVFX();

  /// Whether the affix lines also give tier, roll and range.
  bool showAffixTextDetails = false;

 protected:
  static bool HasAffixWithStatTag(const EquipmentSaveData& save, std::string_view statTag);

  void Start() override;
  void Disabled() override { CleanupActiveHammerVFX(); }

  virtual void SetNameText();
  virtual void SetPrimaryStatText() {}
  virtual void RebuildLayout();
  void SetEquipmentTypeText();
  void SetGUIDText();
  void WriteName(const std::string& suffix);
  /// Shows the balance panel in place of the name, with a reason.
  void ShowBalanceReason(const std::string& reason);
  /// Adds a line below the others.
  Text& AddLine(std::string_view text);
  /// Adds the lines of the affixes of one type, highest priority first.
  void SpawnAffixesText(const std::vector<AffixSave>& affixes, AffixSaveType type);
  /// Writes an affix's description, and makes its explained words tappable.
  void WriteAffix(Text& line, const AffixSave& affix) const;
  void SetAttributeScaling();
  std::string GetWeaponDisplayValue(int min, int max) const;
  void CleanupActiveHammerVFX();

  std::vector<Ref<Button>> closeButtons;
  Ref<Text> nameText, equipmentTypeText, equipmentGuidText, itemTierText;
  /// The template of one line, and the column that holds the lines.
  Ref<Text> affixTextPrefab;
  Ref<GameObject> affixTextContainer;
  /// The panel starts hidden.
  Ref<GameObject> balanceUpdatePanel;
  Ref<Button> balanceResetButton;
  Ref<Text> balanceUpdatedReason;

  /// The line of each listed affix. The keys point into the record, so they hold only until it gains or loses one.
  std::map<const AffixSave*, Ref<Text>> affixSaveTextPairs;

 private:
  Routine RemoveHammerLater(Ref<GameObject> hammer);
  void PaintDetailsToggle();

  /// The effect's template, where it appears, and what goes with it.
  Ref<GameObject> upgradeHammerVFX, upgradeHammerContainer;
  Event<> OnLevelUpVFX;
  Ref<GameObject> attributeScalingPanel;
  Ref<AttributePanel> vitalityPanel, strengthPanel, dexterityPanel, intelligencePanel;
  Ref<Button> detailsToggleButton;
  Color showingDetailColor, notShowingDetailColor;

  std::vector<Ref<GameObject>> _activeHammers;
};

}  // namespace grimvale
