#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"

namespace grimvale {

/// The panel that sells chests. Time stands still while it shows.
class ShopView : public Component {
 public:
  static void Describe(Schema<ShopView>& schema) { schema.Field("closeButton", &ShopView::closeButton); }

 private:
  void Enabled() override { GetTime().scale = 0; }
  void Disabled() override { GetTime().scale = 1; }
  void Start() override {
    closeButton->onClick.Subscribe(this, [] { UIController::PressBack(); });
  }

  Ref<Button> closeButton;
};

/// Offers a chest for keys while the player has enough of them, and else in its usual way.
class ChestKeysManager : public Component {
 public:
  static void Describe(Schema<ChestKeysManager>& schema) {
    schema.Field("currencyType", &ChestKeysManager::currencyType);
    schema.Field("AmountNeed", &ChestKeysManager::AmountNeed);
    schema.Field("defaultPurchaseCommonChestMethod", &ChestKeysManager::defaultPurchaseCommonChestMethod);
    schema.Field("purchaseButton", &ChestKeysManager::purchaseButton);
  }

 private:
  void Enabled() override {
    Listen(CurrencySaveData::OnAmountChanged, &ChestKeysManager::SetView);
    SetView();
  }

  void SetView() {
    const bool hasKeys = CurrencySaveData::CanAfford(currencyType, AmountNeed);
    defaultPurchaseCommonChestMethod->SetActive(!hasKeys);
    purchaseButton->Object().SetActive(hasKeys);
    if (hasKeys) purchaseButton->SetCost(currencyType, AmountNeed, true);
  }

  /// The key, and how many open the chest.
  CurrencyType currencyType = CurrencyType::SilverKey;
  int AmountNeed = 1;
  /// Shown while keys are short.
  Ref<GameObject> defaultPurchaseCommonChestMethod;
  Ref<PurchaseButton> purchaseButton;
};

REGISTER_CLASS(ShopView);
REGISTER_CLASS(ChestKeysManager);

}  // namespace grimvale
