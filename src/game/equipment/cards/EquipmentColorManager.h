#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// The colours of one rarity.
struct EquipmentUISetting {
  static void Describe(Schema<EquipmentUISetting>& schema);
  const std::string& GetTierTransation() const { return tierKey; }

  /// The name in a detail view.
  Color nameTextColor;
  /// A card's plate, and the light on it.
  Color cardPanelColor, glowPanelColor;
  /// A card's rim, from the bottom.
  Gradient inventoryCardFrameColor;
  /// Unused.
  Color tierPanelColor, menuPanelColor, romanTierPanelColor;
  std::string tierKey;
};

/// The scene's one table of equipment colours. Every list runs by rarity, from common to unique.
class EquipmentColorManager : public Component {
 public:
  static constexpr const char *WhiteText = "<color=#FFFFFF>", *YellowText = "<color=#FFCD54>", *Red = "<color=#B43D3D>";
  static constexpr const char* Color = "</color>";
  static constexpr const char *Blue = "348EFF", *LightningDamage = "FFF862", *ColdDamage = "62D0FF", *FireDamage = "FF6800";

  static void Describe(Schema<EquipmentColorManager>& schema);
  static std::string ColorizeText(const std::string& text, const std::string& colorKey) { return colorKey + text + Color; }

  // An unknown rarity takes the nearest known one's colours. Without a manager all is white.
  static const EquipmentUISetting& GetUISetting(int rarity);
  static engine::Color GetLabelColor(int rarity);
  static engine::Color GetCellColor(int rarity);
  static engine::Color GetWarningColor();

  static inline Ref<EquipmentColorManager> instance;

 private:
  void Created() override { instance = this; }

  /// The labels of drops.
  std::vector<engine::Color> itemLabelColor;
  std::vector<EquipmentUISetting> uISettings;
  /// A grid cell under a piece.
  std::vector<engine::Color> equippedTetrisColor;
  /// A grid cell under a piece whose wearer lacks the attributes for it.
  engine::Color WarningRed;
  /// Unused.
  std::vector<Gradient> itemFrameColor;
  std::vector<engine::Color> dullTetrisColor;
};

}  // namespace grimvale
