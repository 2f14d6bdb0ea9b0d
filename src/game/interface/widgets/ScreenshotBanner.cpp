/*
 * Shows one caption at a time. SetCaptureIndex takes it from the list by position, swaps the old
 * box for a new copy of the template under the container, and then has the box pass the words and
 * colours to its two texts.
 */
#include "game/interface/widgets/ScreenshotBanner.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace grimvale {

REGISTER_CLASS(ScreenShotMessage);
REGISTER_CLASS(ScreenshotBanner);

void ScreenshotLocalizations::Describe(Schema<ScreenshotLocalizations>& schema) {
  schema.Field("Langauge", &ScreenshotLocalizations::Langauge);
  schema.Field("title", &ScreenshotLocalizations::title);
  schema.Field("subTitle", &ScreenshotLocalizations::subTitle);
}

void ScreenShotMessage::Describe(Schema<ScreenShotMessage>& schema) {
  schema.Field("titleText", &ScreenShotMessage::titleText);
  schema.Field("subtitleText", &ScreenShotMessage::subtitleText);
}

void ScreenshotBanner::Describe(Schema<ScreenshotBanner>& schema) {
  schema.Field("titleTextColor", &ScreenshotBanner::titleTextColor);
  schema.Field("subTitleTextColor", &ScreenshotBanner::subTitleTextColor);
  schema.Field("textBoxPrefab", &ScreenshotBanner::textBoxPrefab);
  schema.Field("messages", &ScreenshotBanner::messages);
  schema.Field("textBoxContainer", &ScreenshotBanner::textBoxContainer);
  schema.Operation("SetCaptureIndex", &ScreenshotBanner::SetCaptureIndex);
}

void ScreenShotMessage::SetText(std::string_view title, std::string_view subtitle) {
  titleText->SetText(title);
  subtitleText->SetText(subtitle);
}

void ScreenShotMessage::SetTextColor(Color title, Color subtitle) {
  titleText->SetColor(title);
  subtitleText->SetColor(subtitle);
}

void ScreenshotBanner::SetCaptureIndex(int index) {
  // The lookup stands first, so an index out of range throws while the old caption is still up.
  // The language plays no part in the choice.
  const ScreenshotLocalizations& message = messages.at(index);
  if (clonedMessageBox) {
    // Hiding the box first keeps it from showing beside the new one, however long its destruction
    // takes.
    clonedMessageBox->Object().SetActive(false);
    clonedMessageBox->Object().Destroy();
  }
  // The new box is remembered so that the next call can remove it.
  clonedMessageBox = &GetScene().Instantiate(*textBoxPrefab, {&*textBoxContainer});
  clonedMessageBox->SetText(message.title, message.subTitle);
  clonedMessageBox->SetTextColor(titleTextColor, subTitleTextColor);
}

}  // namespace grimvale
