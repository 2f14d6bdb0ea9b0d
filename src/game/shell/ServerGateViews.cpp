/*
 * Fills the two views that ServerStatusChecker activates when it keeps the player out.
 * MaintanceView turns the end of the maintenance into hours left by asking the server for its
 * time, and UpdateNotificationView opens a link.
 */
#include "game/shell/ServerGateViews.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Cloud.h"
#include "game/services/StartWait.h"

namespace grimvale {

REGISTER_CLASS(MaintanceView);
REGISTER_CLASS(UpdateNotificationView);

void MaintanceView::Describe(Schema<MaintanceView>& schema) {
  schema.Field("remainingTimeText", &MaintanceView::remainingTimeText);
  schema.Field("messageText", &MaintanceView::messageText);
}

void MaintanceView::ShowUnreadable() {
  remainingTimeText->SetText("");
  // The message is optional here, while remainingTimeText has to be set.
  if (messageText) messageText->SetText(StringExtension::Translate("ServerGate_StatusUnreadable"));
}

Task<> MaintanceView::Show(int64_t status) {
  // Blanked first, so that no old estimate stands while the server's time is awaited.
  remainingTimeText->SetText("");
  if (status <= 0) co_return;
  int64_t now = 0;
  co_await StartWait::Until([&now]() -> Task<> { now = (co_await Cloud::Get().Ask({backend::Operation::Time})).AsInt64(); });
  // Whole hours, cut towards zero: 5,400,000 ms left gives 1. An end that passed an hour ago or
  // more gives a negative number, and the text stays blank.
  const int64_t hours = (status - now) / 3'600'000;
  if (hours >= 0) remainingTimeText->SetText(fmt::format("Estimate time: ~{}hr", hours));
}

void UpdateNotificationView::Describe(Schema<UpdateNotificationView>& schema) {
  schema.Field("goToShopButton", &UpdateNotificationView::goToShopButton);
  schema.Field("androidURL", &UpdateNotificationView::androidURL);
  schema.Field("iosURL", &UpdateNotificationView::iosURL);
}

void UpdateNotificationView::Start() {
  goToShopButton->Object().SetActive(!androidURL.empty());
  goToShopButton->onClick.Subscribe(this, &UpdateNotificationView::GoToShop);
}

void UpdateNotificationView::GoToShop() { GetScene().Get<Desktop>().OpenLink(androidURL); }

}  // namespace grimvale
