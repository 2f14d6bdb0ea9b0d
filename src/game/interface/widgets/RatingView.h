#pragma once

#include "game/interface/PopUpView.h"

namespace grimvale {

/// Asks the player for a rating. Any answer, or none, ends the asking for good.
class RatingView : public PopUpView {
 public:
  /// The preference that is 1 once the player has been asked.
  static constexpr const char* kAnsweredKey = "RatingView";

  static void Describe(Schema<RatingView>& schema);

  void Button_FiveStar();
  void Button_OtherStar();
  void CloseView() override;

 private:
  void Start() override;

  /// The store's page, if there is one.
  std::string AndroidURL;
  Ref<Button> FiveStarButton, OtherStarButton;
};

}  // namespace grimvale
