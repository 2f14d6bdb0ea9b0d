/*
 * Filters trigger contacts down to the player and passes them to the subclass's OnPlayerEnter and
 * OnPlayerExit. It also owns an optional label and a hold that keeps a view from reopening.
 * MayOpenView sets the hold, usually with the result of ClearDistance, and LateUpdate lifts it
 * once the hero is far enough away.
 */
#include "game/world/props/MapPropBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {
namespace {

bool IsPlayer(const Collider& collider) { return collider.Object().tag == "Player"; }

/// The hero's own body, and a step beyond it.
constexpr float kHeroStep = 1;

}  // namespace

REGISTER_CLASS(Portal);

void MapPropBase::Describe(Schema<MapPropBase>& schema) {
  schema.Field("mapPropLabelPrefab", &MapPropBase::mapPropLabelPrefab);
  schema.Field("TriggerEvents", &MapPropBase::TriggerEvents);
}

void MapPropBase::CreateLabel() {
  // Repeated calls are harmless, so a subclass can ask for the label before or after Start does.
  if (!mapPropLabelPrefab || clonedMapPropLabel) return;
  clonedMapPropLabel = &GetScene().Instantiate(*mapPropLabelPrefab);
  clonedMapPropLabel->SetTarget(&Object());
}

bool MapPropBase::MayOpenView(float leaveDistance) {
  // Tests whether a distance is set, not its value; a hold of 0 would still count.
  if (viewHeldUntil) return false;
  viewHeldUntil = leaveDistance;
  return true;
}

float MapPropBase::ClearDistance() const {
  float reach = 0;
  for (const Collider* trigger : Object().GetComponents<Collider>()) {
    if (!trigger->IsTrigger()) continue;
    const WorldBounds bounds = trigger->GetBounds();
    // Takes the farther side on each axis, so an off-centre trigger is measured correctly.
    // Reaching 1 to the left, 3 to the right and 2 along z gives 3, and 3 + 1 = 4 is returned.
    // Height is ignored.
    const Vec3 far = glm::max(bounds.max - Position(), Position() - bounds.min);
    reach = std::max({reach, far.x, far.z});
  }
  return reach + kHeroStep;
}

void MapPropBase::LateUpdate() {
  if (!viewHeldUntil) return;
  const HeroPlayer* hero = HeroPlayer::instance;
  // With no hero present the hold stays, so rebuilding him on the spot does not lift it.
  if (hero && Length(Flat(hero->Position() - Position())) > *viewHeldUntil) viewHeldUntil.reset();
}

void MapPropBase::TriggerEntered(Collider& other) {
  if (!IsPlayer(other)) return;
  OnPlayerEnter();
  TriggerEvents.Raise();
}

void MapPropBase::TriggerExited(Collider& other) {
  if (IsPlayer(other)) OnPlayerExit();
}

void MapPropBase::Destroyed() {
  // The label is created without a parent, so it has to go with its prop here. Overrides of
  // Destroyed must call this one.
  if (clonedMapPropLabel) clonedMapPropLabel->Object().Destroy();
}

void Portal::Describe(Schema<Portal>& schema) { schema.Extends<MapPropBase>(); }

}  // namespace grimvale
