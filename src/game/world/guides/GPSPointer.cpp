/*
 * Guides the hero to one target with two signs, of which Update shows one at a time. SetTarget
 * makes or removes the marker and has to run before Update can use it, so the target is changed
 * only through it.
 */
#include "game/world/guides/GPSPointer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/interface/anchoring/ScreenSpaceUIElement.h"

namespace grimvale {

REGISTER_CLASS(GPSPointer);

void GPSPointer::Describe(Schema<GPSPointer>& schema) {
  schema.Field("screenSpacePointer", &GPSPointer::screenSpacePointer);
  schema.Field("gpsRoot", &GPSPointer::gpsRoot);
  schema.Operation("SetTarget", &GPSPointer::SetTarget);
  schema.Instance(Instance);
}

void GPSPointer::SetTarget(Ref<GameObject> newTarget) {
  target = newTarget;
  gpsRoot->SetActive(target);
  if (!target) {
    if (clonedScreenSpacePoint) std::exchange(clonedScreenSpacePoint, {})->Object().Destroy();
    return;
  }
  // A change of target keeps the marker that exists and only aims it anew.
  if (!clonedScreenSpacePoint) clonedScreenSpacePoint = &GetScene().Instantiate(*screenSpacePointer);
  clonedScreenSpacePoint->SetOffset({0, 6, 0});
  clonedScreenSpacePoint->SetTarget(target);
}

void GPSPointer::Update() {
  // Its target went with the level.
  if (target.IsGone()) SetTarget({});
  if (!HeroPlayer::instance || !target) return;
  Object().SetPosition(HeroPlayer::instance->Position());
  // The height difference is taken out, so the arrow turns but does not tilt.
  Object().LookAt(Position() + Flat(target->Position() - Position()));
  // At 8 units the marker shows and the arrow is hidden; at 9 it is the other way round.
  const bool isNear = Distance(Position(), target->Position()) <= 8.5f;
  clonedScreenSpacePoint->Object().SetActive(isNear);
  gpsRoot->SetActive(!isNear);
}

}  // namespace grimvale
