/*
 * Sets wallet amounts directly, clicks offers and checks that gems leave and gold arrives together
 * or not at all. An offer joins two components on one button: PurchaseWithGem takes the price and,
 * on success, calls GetCurrency on the handler that pays out.
 */
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/DataFixture.h"
#include "game/interface/UIController.h"
#include "game/interface/currency/PurchaseButton.h"

namespace grimvale {
namespace {

struct PurchaseTest : DataFixture {
  // The wallet is changed by a difference, so the missing amount is worked out first. Holding 12
  // and wanting 5 changes it by -7.
  static void Hold(CurrencyType type, int64_t amount) { Wallet(type)->ChangeAmount(amount - Wallet(type)->amount); }
  void Click(std::string_view name) {
    // Frames run on both sides of the click, so new objects are ready for it and its effects are
    // done when the caller looks.
    Frames(2);
    scene.FindObject(name)->GetComponent<Button>()->Click();
    Frames(2);
  }
  /// Ten gold for five gems.
  void Offer(bool confirm) {
    // Gold starts from zero, so a payout reads as exactly 10.
    Hold(CurrencyType::Gold, 0);
    Spawn(fmt::format(R"({{"children": {{"Offer": {{"extends": "Button", "GetCurrencyHandler": {{"amount": 10}},
      "PurchaseWithGem": {{"gemCost": 5, "ShowConfirmView": {}, "OnPurchaseSuccess": "GetCurrency"}}}}}}}})",
                      confirm));
  }
  static auto GemsAndGold() { return std::pair(Wallet(CurrencyType::Gem)->amount, Wallet(CurrencyType::Gold)->amount); }
};

TEST_F(PurchaseTest, LabelsFollowTheWallet) {
  const Text& label =
      *Spawn(R"({"Text": {}, "CurrencyView": {"currencyType": "Stamina", "amountText": "."}})").GetComponent<Text>();
  Hold(CurrencyType::Stamina, 12);
  // No frame runs after the change, so the label has to be updated by the change itself.
  EXPECT_EQ(label.GetText(), "<sprite name=\"Stamina\">12/25");
  Hold(CurrencyType::Gold, 300);
  // The price is coloured because 300 does not cover 500. The shorter call shows just the price
  // with its icon.
  EXPECT_EQ(PurchaseButton::GetCostString(CurrencyType::Gold, 500, true, false), "300/<color=#B43D3D>500</color>");
  EXPECT_EQ(PurchaseButton::GetCostString(CurrencyType::Gold, 300), "<sprite name=\"Gold\">300");
}

TEST_F(PurchaseTest, TheExactAmountPaysOnce) {
  Hold(CurrencyType::Gem, 5);
  Offer(false);
  Click("Offer");
  // The first click spends all 5 gems, so the second finds 0 and must neither pay out nor go below
  // zero.
  Click("Offer");
  EXPECT_THAT(GemsAndGold(), FieldsAre(0, 10));
}

TEST_F(PurchaseTest, AConfirmationPaysOnlyOnAYesThatTheWalletCovers) {
  Hold(CurrencyType::Gem, 5);
  Offer(true);
  Click("Offer");
  UIController::PressBack();
  EXPECT_THAT(GemsAndGold(), FieldsAre(5, 0));

  Hold(CurrencyType::Gem, 4);
  Click("Offer");
  Click("Buy");
  EXPECT_THAT(GemsAndGold(), FieldsAre(4, 0));
  // A refused payment leaves the view open, and the next Buy needs it there.
  ASSERT_TRUE(UIController::IsShowing("PurchaseConfirmationView_Shop"));

  // The wallet is filled while the view is open. Buy must therefore compare with the amount at the
  // time of the click, not at opening.
  Hold(CurrencyType::Gem, 5);
  Click("Buy");
  EXPECT_THAT(GemsAndGold(), FieldsAre(0, 10));
  EXPECT_FALSE(UIController::IsShowing("PurchaseConfirmationView_Shop"));
}

}  // namespace
}  // namespace grimvale
