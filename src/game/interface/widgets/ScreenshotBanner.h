#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Text;
}  // namespace engine

namespace grimvale {

/// A caption in one language.
struct ScreenshotLocalizations {
  static void Describe(Schema<ScreenshotLocalizations>& schema);

  std::string Langauge, title, subTitle;
};

/// The box that shows a caption.
class ScreenShotMessage : public Component {
 public:
  static void Describe(Schema<ScreenShotMessage>& schema);

  void SetText(std::string_view title, std::string_view subtitle);
  void SetTextColor(Color title, Color subtitle);

 private:
  Ref<Text> titleText, subtitleText;
};

/// Puts captions over the game for a store's screenshots. A capture tool drives it; the game never does.
class ScreenshotBanner : public Component {
 public:
  static void Describe(Schema<ScreenshotBanner>& schema);

  const std::vector<ScreenshotLocalizations>& GetLocalizations() const { return messages; }
  /// Shows that caption in place of the last. Throws when there is no such caption.
  void SetCaptureIndex(int index);

 private:
  Color titleTextColor, subTitleTextColor;
  /// The box's template.
  Ref<ScreenShotMessage> textBoxPrefab;
  std::vector<ScreenshotLocalizations> messages;
  Ref<GameObject> textBoxContainer;

  Ref<ScreenShotMessage> clonedMessageBox;
};

}  // namespace grimvale
