/*
 * Shows the shop's dot according to the free offer's timer record, checking again on enabling, on
 * a change to the timer records and on every tick.
 */
#include "game/equipment/shop/ShopNotification.h"

#include "engine/scene/Schema.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/clock/GameTimerSaveData.h"

namespace grimvale {

REGISTER_CLASS(ShopNotification);

void RedDotNotificationBase::Describe(Schema<RedDotNotificationBase>& schema) {
  schema.Field("redDot", &RedDotNotificationBase::redDot);
}

void ShopNotification::Describe(Schema<ShopNotification>& schema) { schema.Extends<RedDotNotificationBase>(); }

bool ShopNotification::HasFreeOffer() {
  const auto uses = GameTimerSaveData::Find("ShopFreeShards");
  // Without a record the offer counts as unused, so the dot shows.
  return !uses || uses->CountRemain > 0;
}

void ShopNotification::Enabled() {
  Listen(GameTimerSaveData::OnGameTimerSaveDataChanged, &RedDotNotificationBase::SetView);
  Listen(GameTimerManager::Instance->OnTicked, &RedDotNotificationBase::SetView);
  // The base calls SetView once, so the dot does not wait for the first event.
  RedDotNotificationBase::Enabled();
}

}  // namespace grimvale
