#pragma once

#include "engine/scene/Component.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/services/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// The reward of a gold or gem offer. The offer's video handler calls it through its events.
class RewardWithTimerButton : public Component {
 public:
  static void Describe(Schema<RewardWithTimerButton>& schema);

  void OnClick() { GetTime().scale = 0; }
  void OnShown();
  void OnFailed();
  int GetAmount() const { return amount; }
  float GetFill() const;
  void SetFill(float value);

 private:
  void Start() override;

  /// Shows the time that is left.
  Ref<Image> timerImage;
  Ref<Text> amountText;
  /// What it pays.
  CurrencyType currencyType = CurrencyType::Gold;
  int amount = 0;
};

}  // namespace grimvale
