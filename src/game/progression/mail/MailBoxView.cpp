/*
 * Shows messages as cards whose claim credits a currency. SpawnMail clones the prefab under the
 * container and binds it at once; the card then handles its own claim and removes itself. Because
 * the container is emptied each time the box is enabled, cards have to be spawned after it opens.
 */
#include "game/progression/mail/MailBoxView.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {

REGISTER_CLASS(MailView);
REGISTER_CLASS(MailBoxView);
REGISTER_CLASS(MailManager);

void MailView::Describe(Schema<MailView>& schema) {
  schema.Field("claimButton", &MailView::claimButton);
  schema.Field("rewardText", &MailView::rewardText);
  schema.Field("titleText", &MailView::titleText);
  schema.Field("descText", &MailView::descText);
}

void MailView::Start() { claimButton->onClick.Subscribe(this, &MailView::Claim); }

void MailView::Bind(const std::string& title, const std::string& desc, CurrencyType currencyType, int amount,
                    std::function<void()> action) {
  titleText->SetText(title);
  descText->SetText(desc);
  // An empty action leaves the cached one as it was, and Claim skips the call if there is none.
  if (action) cachedAction = std::move(action);
  rewardAmount = amount;
  rewardType = currencyType;
  if (currencyType == CurrencyType::Gem) rewardText->SetText(StringExtension::SpriteTag("Gem") + std::to_string(amount));
}

// The currency is credited first, so both the action and the listeners find the new balance.
// Destroying the card comes last, after its fields have been used.
void MailView::Claim() {
  CurrencySaveData::GetCurrencySave(rewardType)->ChangeAmount(rewardAmount);
  if (cachedAction) cachedAction();
  OnMailClaimed.Raise();
  Object().Destroy();
}

void MailBoxView::Describe(Schema<MailBoxView>& schema) {
  schema.Extends<PopUpView>();
  schema.Field("mailViewPrefab", &MailBoxView::mailViewPrefab);
  schema.Field("mailContainer", &MailBoxView::mailContainer);
}

void MailBoxView::Enabled() {
  PopUpView::Enabled();
  RefreshView();
}

void MailBoxView::SpawnMail(const std::string& title, const std::string& desc, CurrencyType currencyType, int amount,
                            std::function<void()> action) {
  // The action is this function's own copy, so it can be moved on into the card.
  GetScene().Instantiate(*mailViewPrefab, {mailContainer}).Bind(title, desc, currencyType, amount, std::move(action));
}

void MailManager::Describe(Schema<MailManager>& schema) { schema.Field("notificationDot", &MailManager::notificationDot); }

}  // namespace grimvale
