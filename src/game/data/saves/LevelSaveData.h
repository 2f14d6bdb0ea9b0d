#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields/UnknownMembers.h"
#include "game/data/saves/NumberedRecord.h"

namespace grimvale {

/// An area that the player has entered.
struct AreaSaveData {
  static void Describe(engine::Schema<AreaSaveData>& schema);

  std::string Key;
  /// Whether its waypoint has been found.
  bool Waypoint = false;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// An act that the player has reached.
struct ActSaveData {
  static void Describe(engine::Schema<ActSaveData>& schema);
  /// An exact match wins over one that differs in case or blanks.
  AreaSaveData* GetCurrentAreaSaveData(std::string_view areaKey);

  int ActID = 0;
  std::vector<AreaSaveData> AreaSaveDatas;
  /// What a newer game stored here and this one does not know.
  engine::UnknownMembers unknownMembers;
};

/// Where the player has been in one world tier. Pointers into it are good until he enters a new area.
class LevelSaveData : public NumberedRecord<LevelSaveData> {
 public:
  static void Describe(engine::Schema<LevelSaveData>& schema);
  std::string GetCategoryName() const override { return "LevelSaves/"; }

  /// Notes that an area has been entered. A home's waypoint counts as found at once.
  static std::shared_ptr<LevelSaveData> CreateNewSave(int tier, int act, std::string_view areaKey);
  static void SetAreaWaypointFound(int tier, int act, std::string_view areaKey);

  // These answer false or nothing for a tier or an act that has not been reached.
  static AreaSaveData* FetchAreaSaveData(int tier, int act, std::string_view areaKey);
  static bool HaveArea(int tier, int act, std::string_view areaKey) { return FetchAreaSaveData(tier, act, areaKey); }
  static bool HaveWaypoint(int tier, int act, std::string_view areaKey);
  static bool HasReachedActAndTier(int tier, int act);
  /// Act 0 is cleared by reaching act 1, and act 1 by reaching act 99. No other act ever is.
  static bool CurrentActHadBeenCleared(int tier, int act);

  ActSaveData* GetCurrentActSaveData(int actID);

  std::vector<ActSaveData> ActSaveDatas;

 private:
  void Settle() override;
  ActSaveData& ReachAct(int actID);
};

}  // namespace grimvale
