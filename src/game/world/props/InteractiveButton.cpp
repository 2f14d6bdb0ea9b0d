/*
 * Runs a click through a condition and raises OnSuccess if it holds. The plain button accepts any
 * click, the currency button pays as part of its condition, and the hero button adds a second
 * control for a preview video. Owners subscribe to OnSuccess and fill in the texts and picture
 * through the setters.
 */
#include "game/world/props/InteractiveButton.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/data/tables/HeroData.h"
#include "game/interface/text/StringExtension.h"

namespace grimvale {
namespace {

// A hero without a row gives an empty text, which the callers below treat as having no video.
std::string VideoOf(int heroID) {
  const HeroData* hero = FindRow<HeroData>(heroID);
  return hero ? hero->URL : "";
}

}  // namespace

REGISTER_CLASS(InteractiveButton);
REGISTER_CLASS(InteractiveButton_UseCurrency);
REGISTER_CLASS(InteractiveButton_ChangeHero);

void InteractiveButton::Describe(Schema<InteractiveButton>& schema) {
  schema.Extends<ScreenSpaceUIElement>();
  schema.Field("OnSuccess", &InteractiveButton::OnSuccess);
  schema.Field("costText", &InteractiveButton::costText);
  schema.Field("actionText", &InteractiveButton::actionText);
  schema.Field("image", &InteractiveButton::image);
}

void InteractiveButton::Start() {
  ScreenSpaceUIElement::Start();
  // A subclass that overrides Start must call this one, or its clicks reach nothing.
  Ref(GetComponent<Button>())->onClick.Subscribe(this, &InteractiveButton::AttempAction);
}

void InteractiveButton::AttempAction() {
  // The condition may already have taken a payment, so it is tested once per click and listeners
  // must not charge again.
  if (CheckCondition()) OnSuccess.Raise();
}

void InteractiveButton::SetCost(std::string text) {
  if (costText) costText->SetText(std::move(text));
}

void InteractiveButton::SetActionText(std::string text) {
  if (actionText) actionText->SetText(std::move(text));
}

void InteractiveButton::SetImage(const Sprite* sprite) {
  if (image) image->SetSprite(sprite);
}

void InteractiveButton_UseCurrency::Describe(Schema<InteractiveButton_UseCurrency>& schema) {
  schema.Extends<InteractiveButton>();
  schema.Field("currencyType", &InteractiveButton_UseCurrency::currencyType);
  schema.Field("amountNeed", &InteractiveButton_UseCurrency::amountNeed);
  schema.Field("amountText", &InteractiveButton_UseCurrency::amountText);
}

void InteractiveButton_UseCurrency::SetAmountNeed(int amount) {
  amountNeed = amount;
  // The label shows the needed amount too, so a new amount has to redraw it even when the player's
  // currency has not changed.
  RefreshLabel();
}

void InteractiveButton_UseCurrency::Enabled() {
  InteractiveButton::Enabled();
  Listen(CurrencySaveData::OnAmountChanged, &InteractiveButton_UseCurrency::RefreshLabel);
  // Fills the label now, without waiting for the next change of currency.
  RefreshLabel();
}

void InteractiveButton_UseCurrency::RefreshLabel() {
  // The needed amount comes first. With 3 needed and 2 held the label reads "3/2" with the 2 in
  // red; with 3 held it reads "3/3" uncoloured.
  const int64_t held = CurrencySaveData::GetCurrencySave(currencyType)->amount;
  const std::string text = std::to_string(held);
  amountText->SetText(
      fmt::format("{}/{}", amountNeed, held < amountNeed ? StringExtension::ColorChanged(text, StringExtension::Red) : text));
}

// This is a payment, not a mere test: calling it just to learn whether the player can afford the
// action would spend the currency.
bool InteractiveButton_UseCurrency::CheckCondition() { return CurrencySaveData::TryPay(currencyType, amountNeed); }

void InteractiveButton_ChangeHero::Describe(Schema<InteractiveButton_ChangeHero>& schema) {
  schema.Extends<InteractiveButton>();
  schema.Field("videoButton", &InteractiveButton_ChangeHero::videoButton);
}

void InteractiveButton_ChangeHero::Start() {
  InteractiveButton::Start();
  if (videoButton) videoButton->onClick.Subscribe(this, &InteractiveButton_ChangeHero::PlayPreviewVideo);
}

void InteractiveButton_ChangeHero::SetVideoButtonActive(bool shown, int heroID) {
  // The ID is kept even when the button stays hidden, because PlayPreviewVideo has no other way to
  // know the hero.
  cachedHeroID = heroID;
  if (videoButton) videoButton->Object().SetActive(shown && !VideoOf(heroID).empty());
}

void InteractiveButton_ChangeHero::PlayPreviewVideo() {
  // The video is looked up again at the click, so a hero without one opens nothing.
  if (!VideoOf(cachedHeroID).empty()) GetScene().Get<Desktop>().OpenLink(VideoOf(cachedHeroID));
}

}  // namespace grimvale
