#pragma once

#include "engine/core/Gradient.h"
#include "engine/scene/Component.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace grimvale {

class UIGradient;

/// Shows a price on its object's button, in red when the player cannot pay it.
class PurchaseButton : public Component {
 public:
  static void Describe(Schema<PurchaseButton>& schema);

  /// With `showCost`, the wallet's balance and a slash come before the cost.
  static std::string GetCostString(CurrencyType type, int64_t cost, bool showCost = false, bool showCurrencyIcon = true,
                                   bool ignoreColorChange = false);
  void SetCost(CurrencyType type, int64_t cost, bool showCost = false, bool showCurrencyIcon = true,
               bool ignoreColorChange = false);
  /// Colours the button and shows it. It takes clicks either way.
  void SetView(bool available);

  Event<> onClick;
  Ref<Text> costText;

 private:
  void Start() override;

  /// Optional; it takes one of the two gradients.
  Ref<UIGradient> uiGradient;
  Gradient avaialbeColor, unAvaialbeColor;
};

}  // namespace grimvale
