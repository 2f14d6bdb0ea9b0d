#pragma once

#include "game/equipment/wardrobe/Outfit.h"
#include "game/interface/PopUpView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class EquipmentSlot;
class InventoryTetrisGrid;
class UniqueEquipmentCard_Inventory;

/// The numbered tab of one preset.
class WardrobeTabButton : public Component {
 public:
  static void Describe(Schema<WardrobeTabButton>& schema);

  void Init(int index);
  void SetHighlight(bool on) { highLight->SetActive(on); }
  Button* GetButton() const { return button; }

  int Index = 0;

 private:
  Ref<GameObject> highLight;
  Ref<Text> indexText;
  Ref<Button> button;
};

/// Previews, saves, clears and loads whole outfits.
class WardrobeView : public PopUpView {
 public:
  static void Describe(Schema<WardrobeView>& schema);

  void RefreshView();
  void Set();
  /// Dresses the preset's hero as previewed, and takes him home.
  void Load();
  void Clear();

 private:
  void Start() override;
  void ClearView();
  void ShowPoints(const WardrobeSaveData& preset);
  /// Leaves out a piece that would stick out of the open cells or lie on another.
  void ShowPieces(const WardrobeSaveData& preset);
  void ShowUniques(const WardrobeSaveData& preset);

  Ref<Button> setButton, loadButton, clearButton;
  /// There are as many presets as tabs.
  std::vector<Ref<WardrobeTabButton>> tabButtons;
  /// Vitality, Strength, Dexterity, Intelligence and Agility.
  std::vector<Ref<Text>> attributeTexts;
  Ref<Image> portraitImage;
  /// The same size as the heroes' grid.
  Ref<InventoryTetrisGrid> equipmentTetrisGrid;
  Ref<UniqueEquipmentCard_Inventory> inventoryCardPrefab;
  /// One for each wearing position.
  std::vector<Ref<EquipmentSlot>> equipmentSlots;

  int currentPresetIndex = 0;
  std::vector<Outfit::PlacedPiece> placedPieces;
  std::vector<Ref<GameObject>> clonedCards;
};

}  // namespace grimvale
