#pragma once

#include "engine/scene/Component.h"
#include "game/data/saves/CurrencyType.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace grimvale {

/// A label that follows a wallet while it is enabled.
class CurrencyView : public Component {
 public:
  static void Describe(Schema<CurrencyView>& schema);

  /// The currency's icon, when asked for and it has one, and then the amount.
  static std::string GetCurrencyAmountString(CurrencyType type, int64_t amount, bool abbreviate, bool includeIcon);
  void RefreshView();

 private:
  void Enabled() override;

  CurrencyType currencyType = CurrencyType::Gold;
  Ref<Text> amountText;
  /// Leaves the icon out of the text, for a label that has an image beside it.
  bool hideStringIcon = false;
  /// Writes 1500 as "1.50K".
  bool abbreviate = false;
  /// Written in front of the amount, despite its name.
  std::string suffix;
};

}  // namespace grimvale
