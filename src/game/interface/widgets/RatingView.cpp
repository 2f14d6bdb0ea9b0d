/*
 * Offers two answers that both end in CloseView. Five stars opens the link and leaves the pause
 * view up in place of this one, while the other button plays a message instead.
 */
#include "game/interface/widgets/RatingView.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/UIController.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/TemplateNames.h"

namespace grimvale {

REGISTER_CLASS(RatingView);

void RatingView::Describe(Schema<RatingView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("AndroidURL", &RatingView::AndroidURL);
  schema.Field("FiveStarButton", &RatingView::FiveStarButton);
  schema.Field("OtherStarButton", &RatingView::OtherStarButton);
}

void RatingView::Start() {
  PopUpView::Start();
  FiveStarButton->onClick.Subscribe(this, &RatingView::Button_FiveStar);
  OtherStarButton->onClick.Subscribe(this, &RatingView::Button_OtherStar);
}

void RatingView::Button_FiveStar() {
  constexpr int kPauseLayer = 10;
  // Without a URL only the link is skipped; the answer still counts.
  if (!AndroidURL.empty()) GetScene().Get<Desktop>().OpenLink(AndroidURL);
  CloseView();
  UIController::PopupUI(named::PauseView, kPauseLayer, true);
}

void RatingView::Button_OtherStar() {
  HintViewManager::PlayMessage("LowRating");
  CloseView();
}

void RatingView::CloseView() {
  // It stands in the override, so each close that comes through here sets the key, whether or not
  // a star was chosen.
  GetScene().Get<Preferences>().SetInt(kAnsweredKey, 1);
  PopUpView::CloseView();
}

}  // namespace grimvale
