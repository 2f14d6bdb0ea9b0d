#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerEvent.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// Held for three seconds, it sells every piece in the bag that is not a favourite.
class InventorySellAll : public Component, public IPointerHandler {
 public:
  static void Describe(Schema<InventorySellAll>& schema);
  static bool HaveItemsToSell();

  void RefreshView();
  void SellAllItems();
  void ResetSellAll();

  /// After a sale of at least one piece.
  static inline Event<> OnSellAll;

 private:
  void Enabled() override;
  void Disabled() override { StopHolding(); }
  void Update() override;
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void StopHolding();

  /// Shown during the hold, and the bar on it.
  Ref<GameObject> sellAllFillBase;
  Ref<Image> sellAllFillBar;
  Ref<Image> buttonImage;
  /// The second is also its colour with nothing to sell.
  Color buttonNotPressedColor, buttonPressedColor;
  Ref<Text> sellText;
  Color sellNotavaiaibleColor;

  float sellAllFill = 0;
  bool isPressedDown = false;
};

}  // namespace grimvale
