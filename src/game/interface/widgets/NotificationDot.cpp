/*
 * Moves an object's scale back and forth between two bounds on a triangle wave, read from unscaled
 * time so that slowing the game doesn't slow the pulse.
 */
#include "game/interface/widgets/NotificationDot.h"

#include "engine/scene/Schema.h"

namespace grimvale {

REGISTER_CLASS(NotificationDot);

void NotificationDot::Describe(Schema<NotificationDot>& schema) {
  schema.Field("root", &NotificationDot::root);
  schema.Field("minScale", &NotificationDot::minScale);
  schema.Field("maxScale", &NotificationDot::maxScale);
}

void NotificationDot::Update() {
  // At 0 s this is 0, at 0.5 s 0.5, at 1 s 1, and at 2 s 0 again.
  const float swell = 1 - std::abs(std::fmod(GetTime().UnscaledNow(), 2.f) - 1);
  root->SetLocalScale(Lerp(minScale, maxScale, swell));
}

}  // namespace grimvale
