#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace grimvale {

/// The screen on which a hero spends his attribute points.
class UpgradeView : public Component {
 public:
  static void Describe(Schema<UpgradeView>& schema);

  static constexpr const char* TranslationGroupUpgrades = "UpgradeView_";
  /// The gold that each level of the account's upgrade costs.
  static constexpr std::array UnlockPrice{10,   20,   30,   40,   50,   60,   70,   80,   90,   100,  200,
                                          300,  400,  500,  600,  700,  800,  900,  1000, 1500, 2000, 2500,
                                          3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};

  /// Of the selected hero.
  static int GetRemainingSkillPoints();
  static int GetTotalGoldSpentUpToLevel(int upgradeLevel);
  /// What the account's next upgrade costs; nothing after the last.
  static std::optional<int> NextUnlockPrice();

  /// Buys the account's next upgrade.
  void AttempLevelUp();
  void RefreshView();
  /// Gives every point back.
  void Reset();
  /// The only way out that stores the points.
  void CloseView();

  static inline Event<> OnCloseView, OnAttributeUpgradeViewClosed;

 private:
  void Enabled() override;
  void Disabled() override;
  void Start() override;

  /// Its cards stand for the upgrade rows 0, 1 and so on.
  Ref<GameObject> upgradeCardContainer;
  Ref<Button> closeButton, resetButton;
  Ref<Text> pointsRemainText, playerLevelText;
  Ref<Image> portrait;
};

}  // namespace grimvale
