#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace grimvale {

class HintMessage;
enum class CurrencyType;

/// Tells the player why something was refused, in a toast that rises and fades. Without a manager nothing is shown.
class HintViewManager : public engine::Component {
 public:
  static constexpr const char* TranslationHintMessage = "HintMessage_";
  static constexpr const char* GameItemNamePrefix = "GameItemName/GameItemName_";

  static void Describe(engine::Schema<HintViewManager>& schema);

  /// Shows the key's translation, or the key itself when it has none.
  static void PlayMessage(const std::string& key);
  static void PlayNotEnoughCurrency(CurrencyType currencyType);

  static inline engine::Ref<HintViewManager> instance;

 private:
  void Created() override { instance = this; }
  void Show(const std::string& text);

  /// The toast's template.
  engine::Ref<HintMessage> hintMessagePrefab;
};

}  // namespace grimvale
