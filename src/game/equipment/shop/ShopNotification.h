#pragma once

#include "engine/scene/Component.h"
#include "game/services/Engine.h"

namespace grimvale {

/// Shows a dot while something waits for the player.
class RedDotNotificationBase : public Component {
 public:
  static void Describe(Schema<RedDotNotificationBase>& schema);

  virtual bool ShowRedDot() const = 0;
  virtual void SetView() { redDot->SetActive(ShowRedDot()); }

 protected:
  void Enabled() override { SetView(); }

 private:
  Ref<GameObject> redDot;
};

/// The dot of the shop's button, which shows while a free offer is left.
class ShopNotification : public RedDotNotificationBase {
 public:
  static void Describe(Schema<ShopNotification>& schema);
  static bool HasFreeOffer();

  bool ShowRedDot() const override { return HasFreeOffer(); }

 private:
  void Enabled() override;
};

}  // namespace grimvale
