/*
 * Records a waypoint as found when the hero comes near, and opens the travel map when he reaches
 * its middle. OnPlayerEnter serves both and tells them apart by his distance from the centre. What
 * has been found lives in LevelSaveData, which Start reads to light the fires of a waypoint known
 * from before.
 */
#include "game/world/props/WayPoint.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/heroes/HeroPlayer.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/interface/UIController.h"
#include "game/services/TemplateNames.h"
#include "game/services/device/PlayOneShotSound.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {
namespace {

constexpr std::string_view kTravelView = named::AreaView_SelectView;
/// The travel map opens within this distance of the centre, and again once the hero has been half a unit further.
constexpr float kCentre = 1, kOffCentre = 1.5f;

// The save is keyed by tier and act as well as area, so the same area has to be found anew in
// another tier.
bool IsFound(const LevelManager& levels) {
  return LevelSaveData::HaveWaypoint(levels.currentTier, levels.currentAct, levels.CurrentAreaData->Key);
}

}  // namespace

REGISTER_CLASS(WayPoint);

void WayPoint::Describe(Schema<WayPoint>& schema) {
  schema.Extends<MapPropBase>();
  schema.Field("fires", &WayPoint::fires);
  schema.Field("foundSFX", &WayPoint::foundSFX);
}

void WayPoint::Start() {
  MapPropBase::Start();
  if (IsFound(*LevelManager::instance)) LightFires();
}

void WayPoint::OnPlayerEnter() {
  OnWayPointTriggered.Raise();
  LevelManager& levels = *LevelManager::instance;
  // An entry this close opens the map but records nothing; finding is left to an entry farther
  // out.
  if (Distance(HeroPlayer::instance->Position(), Position()) < kCentre) {
    levels.CachedTier = levels.currentTier;
    // A hero who is rebuilt here enters both triggers at once.
    if (!UIController::IsShowing(kTravelView) && MayOpenView(kOffCentre)) UIController::PopupUI(kTravelView, 8);
  } else if (!IsFound(levels)) {
    // From here on IsFound holds, so later entries away from the centre only raise the event.
    LevelSaveData::SetAreaWaypointFound(levels.currentTier, levels.currentAct, levels.CurrentAreaData->Key);
    GetScene().Instantiate(named::WaypointFoundView, {&UIController::GetRectTransformWithLayer(12)->Object()});
    LogInfo("SAVE WAYPOINT");
    foundSFX->Play();
    LightFires();
  }
}

void WayPoint::LightFires() {
  for (ParticleSystem* fire : fires) fire->Play();
}

}  // namespace grimvale
