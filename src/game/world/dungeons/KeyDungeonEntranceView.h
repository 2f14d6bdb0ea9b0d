#pragma once

#include <vector>

#include "game/interface/PopUpView.h"

namespace engine {
class Text;
}

namespace grimvale {

class PurchaseButton;
struct AreaData;

/// Tells the name and the rules of a dungeon, and sells the way in for keys.
class KeyDungeonEntranceView : public PopUpView {
 public:
  static void Describe(Schema<KeyDungeonEntranceView>& schema);

  void Bind(const AreaData& area);
  void RefreshCostAndState();
  void EnterDungeon();

 private:
  void Enabled() override;
  void Start() override;

  Ref<Text> titleText;
  Ref<PurchaseButton> purchaseButton;
  /// They show the terms "<Key>_Rule_1" and up. One whose term is missing is hidden.
  std::vector<Ref<Text>> ruleTexts;
  const AreaData* bindedAreaData = nullptr;
};

}  // namespace grimvale
