/*
 * Keeps track of the acts and areas the player has reached in each world tier, and of the
 * waypoints he has found. A tier has one record, keyed by its number, with acts inside it and
 * areas inside the acts. Both writers take the same path: find or make the tier's record, reach
 * the act, add or change the area, then store. The queries walk the same levels but create
 * nothing, so asking about an unreached place leaves the save as it was.
 */
#include "game/data/saves/LevelSaveData.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/Cells.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"

namespace grimvale {

using namespace engine;

void AreaSaveData::Describe(Schema<AreaSaveData>& schema) {
  schema.Field("Key", &AreaSaveData::Key);
  schema.Field("Waypoint", &AreaSaveData::Waypoint);
}

void ActSaveData::Describe(Schema<ActSaveData>& schema) {
  schema.Field("ActID", &ActSaveData::ActID);
  schema.Field("AreaSaveDatas", &ActSaveData::AreaSaveDatas);
}

AreaSaveData* ActSaveData::GetCurrentAreaSaveData(std::string_view areaKey) {
  if (IsBlank(areaKey)) return nullptr;
  auto found = std::ranges::find(AreaSaveDatas, areaKey, &AreaSaveData::Key);
  // The loose pass runs only when no key matches exactly: with both "Cave" and "cave " stored,
  // asking for "cave " gives the second.
  if (found == AreaSaveDatas.end()) {
    found = std::ranges::find_if(AreaSaveDatas,
                                 [&](const AreaSaveData& area) { return EqualsIgnoringCase(Trim(area.Key), Trim(areaKey)); });
  }
  return found == AreaSaveDatas.end() ? nullptr : &*found;
}

void LevelSaveData::Describe(Schema<LevelSaveData>& schema) { schema.Field("ActSaveDatas", &LevelSaveData::ActSaveDatas); }

// Play keeps a record for each world tier that the player enters, none past the last, and in it an act for each act of the
// areas he entered; anything else comes from damage. Nothing in play asks for such a tier or act, so it is kept as it is.
void LevelSaveData::Settle() {
  // GetID gives -1 for a key that is no number, so the lower bound catches that too. With LastTier
  // at 2, the keys "0" to "2" pass.
  if (GetID() < 0 || GetID() > PlayerSaveData::LastTier) WarnNoRow("the world tier", KEY);
  for (const ActSaveData& act : ActSaveDatas) {
    if (!AreaData::SomeAreaIsInAct(act.ActID)) WarnNoRow("an act", std::to_string(act.ActID));
  }
}

std::shared_ptr<LevelSaveData> LevelSaveData::CreateNewSave(int tier, int act, std::string_view areaKey) {
  const auto record = FindOrMake(tier);
  ActSaveData& reached = record->ReachAct(act);
  // Entering a known area again adds nothing and sends no analytics event, though the record is
  // still stored.
  if (!reached.GetCurrentAreaSaveData(areaKey)) {
    reached.AreaSaveDatas.push_back({std::string(areaKey), ToLower(Trim(areaKey)).starts_with("home")});
    GameAnalyticEventHandler::SendDesignEvent(fmt::format("Tier_{}:Act_{}:Area_{}", tier, act, areaKey));
  }
  record->Store();
  return record;
}

void LevelSaveData::SetAreaWaypointFound(int tier, int act, std::string_view areaKey) {
  const auto record = FindOrMake(tier);
  ActSaveData& reached = record->ReachAct(act);
  if (AreaSaveData* area = reached.GetCurrentAreaSaveData(areaKey)) {
    area->Waypoint = true;
  } else {
    reached.AreaSaveDatas.push_back({std::string(areaKey), true});
  }
  record->Store();
}

AreaSaveData* LevelSaveData::FetchAreaSaveData(int tier, int act, std::string_view areaKey) {
  const auto record = Find(tier);
  ActSaveData* reached = record ? record->GetCurrentActSaveData(act) : nullptr;
  return reached ? reached->GetCurrentAreaSaveData(areaKey) : nullptr;
}

bool LevelSaveData::HaveWaypoint(int tier, int act, std::string_view areaKey) {
  const AreaSaveData* area = FetchAreaSaveData(tier, act, areaKey);
  return area && area->Waypoint;
}

bool LevelSaveData::HasReachedActAndTier(int tier, int act) {
  const auto record = Find(tier);
  return record && record->GetCurrentActSaveData(act);
}

bool LevelSaveData::CurrentActHadBeenCleared(int tier, int act) {
  return (act == 0 && HasReachedActAndTier(tier, 1)) || (act == 1 && HasReachedActAndTier(tier, 99));
}

ActSaveData* LevelSaveData::GetCurrentActSaveData(int actID) {
  const auto found = std::ranges::find(ActSaveDatas, actID, &ActSaveData::ActID);
  return found == ActSaveDatas.end() ? nullptr : &*found;
}

// Looks the act up again after the push, as the vector may have moved its elements. The reference
// holds until another act is added.
ActSaveData& LevelSaveData::ReachAct(int actID) {
  if (!GetCurrentActSaveData(actID)) ActSaveDatas.push_back({actID});
  return *GetCurrentActSaveData(actID);
}

}  // namespace grimvale
