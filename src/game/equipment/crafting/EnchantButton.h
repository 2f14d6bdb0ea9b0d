#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}

namespace grimvale {

class PurchaseButton;
class TetrisEquipmentCard_DetailView_Enhant;
class TetrisEquipmentSaveData;

/// One enchantment. It costs gold, one of its material, and some of the piece's potential.
class EnchantButton : public Component {
 public:
  static void Describe(Schema<EnchantButton>& schema);

  void Bind(TetrisEquipmentCard_DetailView_Enhant& view);
  void RefreshView();
  void InvokeEnchant();

 protected:
  /// Shows the hint, when asked to, unless the condition holds.
  static bool Require(bool condition, bool playHint, const char* hint);

  virtual bool CanEnchant(bool playHint);
  /// Spends the potential, which may break the piece, and shows the result.
  virtual void EnchantSuccess();
  TetrisEquipmentSaveData& Piece() const;

  Ref<TetrisEquipmentCard_DetailView_Enhant> enchantView;

 private:
  void Enabled() override;
  void ConsumeEnchantPotential();

  Ref<PurchaseButton> purchaseButton;
  /// Its material.
  CurrencyType enchantCurrencyType{};
  Ref<Text> titleText, potentialNeedText;
  /// The title's colour while it is not possible.
  Color titleDisableColor;
  /// The bounds of the potential that it uses, the upper one excluded.
  int minPotentialCost = 100, maxPotentialCost = 200;
};

}  // namespace grimvale
