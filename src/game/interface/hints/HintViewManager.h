#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

class HintMessage;
enum class CurrencyType;

/// Tells the player why something was refused, in a toast that rises and fades. Without a manager nothing is shown.
class HintViewManager : public Component {
 public:
  static constexpr const char* TranslationHintMessage = "HintMessage_";
  static constexpr const char* GameItemNamePrefix = "GameItemName/GameItemName_";

  static void Describe(Schema<HintViewManager>& schema);

  /// Shows the key's translation, or the key itself when it has none.
  static void PlayMessage(const std::string& key);
  static void PlayNotEnoughCurrency(CurrencyType currencyType);

  static inline Ref<HintViewManager> instance;

 private:
  void Created() override { instance = this; }
  void Show(const std::string& text);

  /// The toast's template.
  Ref<HintMessage> hintMessagePrefab;
};

}  // namespace grimvale
