#include "game/world/props/MapPropBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {
namespace {

bool IsPlayer(const Collider& collider) { return collider.Object().tag == "Player"; }

}  // namespace

REGISTER_CLASS(Portal);

void MapPropBase::Describe(Schema<MapPropBase>& schema) {
  schema.Field("mapPropLabelPrefab", &MapPropBase::mapPropLabelPrefab);
  schema.Field("TriggerEvents", &MapPropBase::TriggerEvents);
}

void MapPropBase::CreateLabel() {
  if (!mapPropLabelPrefab || clonedMapPropLabel) return;
  clonedMapPropLabel = &GetScene().Instantiate(*mapPropLabelPrefab);
  clonedMapPropLabel->SetTarget(&Object());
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
  if (clonedMapPropLabel) clonedMapPropLabel->Object().Destroy();
}

void Portal::Describe(Schema<Portal>& schema) { schema.Extends<MapPropBase>(); }

}  // namespace grimvale
