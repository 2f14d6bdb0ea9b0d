#pragma once

#include "game/interface/PopUpView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace grimvale {

class BattlePassTierPanel;

/// The month's pass: its pet, the way to the next tier, and a row for each tier.
class BattlePassView : public PopUpView {
 public:
  static void Describe(Schema<BattlePassView>& schema);

  void RefreshView();
  /// Opens the pet's web page.
  void ShowPetInfo();

  static inline Event<> OnViewClosed;

 private:
  void Enabled() override;
  void Start() override;
  void Disabled() override;
  void Tick();

  Ref<Text> timerText, timeJoinedText, experienceText, tierText;
  /// The rows' template, and their parent.
  Ref<BattlePassTierPanel> battlePassTierPanelPrefab;
  Ref<GameObject> battlePassTierContainer;
  Ref<Image> experienceFillBar, petImage;
  /// Hidden for a pet without a URL.
  Ref<Button> petInfoButton;
};

}  // namespace grimvale
