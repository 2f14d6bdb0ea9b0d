/*
 * Sets a count, a fill and a marker from the same two numbers in one call, so the three cannot
 * disagree.
 */
#include "game/interface/widgets/CardProgressBar.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace grimvale {

REGISTER_CLASS(CardProgressBar);

void CardProgressBar::Describe(Schema<CardProgressBar>& schema) {
  schema.Field("cardAmountText", &CardProgressBar::cardAmountText);
  schema.Field("slicedFilledImage", &CardProgressBar::slicedFilledImage);
  schema.Field("upgradeMarker", &CardProgressBar::upgradeMarker);
}

void CardProgressBar::SetView(int current, int needed) {
  cardAmountText->SetText(fmt::format("{}/{}", current, needed));
  // Three of four cards fill the bar to 0.75. When none are needed the bar is full, which also
  // avoids dividing by zero.
  slicedFilledImage->SetFillAmount(needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 1);
  upgradeMarker->SetActive(current >= needed);
}

}  // namespace grimvale
