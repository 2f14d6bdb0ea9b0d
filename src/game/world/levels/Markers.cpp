/*
 * Lets each marker enter itself in LevelReferences: the shared Start finds the instance and passes
 * it to the Register of the derived class.
 */
#include "game/world/levels/Markers.h"

#include "engine/scene/Schema.h"
#include "game/world/levels/LevelReferences.h"

namespace grimvale {

REGISTER_CLASS(StartPointMarker);
REGISTER_CLASS(EndPointMarker);
REGISTER_CLASS(BossSpawnPoint);
REGISTER_CLASS(MajorPointOfInterest);

void LevelMarker::Start() {
  // Start does not try again, so a marker that finds no instance stays unregistered.
  if (LevelReferences::instance) Register(*LevelReferences::instance);
}

void StartPointMarker::Register(LevelReferences& references) { references.startPointMarker = this; }

void EndPointMarker::Register(LevelReferences& references) { references.SetEndPointMarker(*this); }

void BossSpawnPoint::Register(LevelReferences& references) { references.CachedBossSpawnPoint = this; }

void MajorPointOfInterest::Register(LevelReferences& references) { references.AddMajorPointOfInterest(*this); }

}  // namespace grimvale
