#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace grimvale {

/// Says that the server is closed, and for how long.
class MaintanceView : public Component {
 public:
  static void Describe(Schema<MaintanceView>& schema);

  /// `status` is the end of the maintenance in Unix milliseconds, or 0 when that is unknown.
  Task<> Show(int64_t status);
  /// Says instead that the server's status cannot be read, which keeps the gates shut as well.
  void ShowUnreadable();

 private:
  /// Says why the gates are shut.
  Ref<Text> messageText;
  Ref<Text> remainingTimeText;
};

/// Says that this version is too old, and leads to the new one.
class UpdateNotificationView : public Component {
 public:
  static void Describe(Schema<UpdateNotificationView>& schema);

  void GoToShop();

 private:
  void Start() override;

  /// Hidden while `androidURL`, the page that it opens, is blank.
  Ref<Button> goToShopButton;
  std::string androidURL, iosURL;
};

}  // namespace grimvale
