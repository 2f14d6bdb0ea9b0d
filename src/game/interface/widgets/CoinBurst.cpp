/*
 * Copies an icon template around a point and flies each copy to a destination on the head-up
 * display, where it is destroyed; CoinBurst only fills an IconBurst from its own fields and
 * position.
 */
#include "game/interface/widgets/CoinBurst.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/anchoring/ScreenSpaceUIReferences.h"

namespace grimvale {

REGISTER_CLASS(CoinBurst);

void IconBurst::Play(GameObject& parent, Vec3 start) const {
  constexpr float kInFront = -50;
  // The goal is read once, in world coordinates, so the whole burst heads for where the
  // destination stands now. The scatter below works in the parent's local coordinates instead.
  const Vec3 goal = ScreenSpaceUIReferences::instance->FlyDestinations.at(destination)->Position();
  const Vec2 origin = parent.InverseTransformPoint(start);
  for (int i = 0; i < count; i++) {
    GameObject& copy = parent.GetScene().Instantiate(icon, &parent);
    copy.SetLocalRotation(kNoRotation);
    // The copy shows even if the template itself is switched off.
    copy.SetActive(true);
    copy.SetLocalPosition({origin, kInFront});
    const Vec2 scattered = origin + Rng().InsideUnitCircle() * radius;
    // Each copy spreads for half a second and then flies for a random 0.2 to 0.5 seconds, so the
    // icons arrive spread out between 0.7 and 1 second after the start.
    TweenLocalPosition(copy, {scattered, kInFront}, 0.5f)
        .WithEase(burstEase)
        .Then(TweenPosition(copy, goal, Rng().Range(0.2f, 0.5f)).WithEase(flyToEase))
        .OnComplete([&copy] { copy.Destroy(); })
        .Unscaled()
        .Play();
  }
}

void CoinBurst::Describe(Schema<CoinBurst>& schema) {
  schema.Field("diamondSprite", &CoinBurst::diamondSprite);
  schema.Field("burstCount", &CoinBurst::burstCount);
  schema.Field("burstRadius", &CoinBurst::burstRadius);
  schema.Field("flyToDestination", &CoinBurst::flyToDestination);
  schema.Field("burstEaseType", &CoinBurst::burstEaseType);
  schema.Field("flyToEaseType", &CoinBurst::flyToEaseType);
  schema.Operation("PlayResponse", &CoinBurst::PlayResponse);
}

void CoinBurst::PlayResponse() {
  // The burst is a temporary that ends with this statement, while the tweens run on; their
  // completion lambda captures the copy and not the burst.
  IconBurst{*diamondSprite, burstCount, burstRadius, flyToDestination, burstEaseType, flyToEaseType}.Play(Object(), Position());
}

}  // namespace grimvale
