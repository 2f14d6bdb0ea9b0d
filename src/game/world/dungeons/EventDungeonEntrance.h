#pragma once

#include "game/world/props/DungeonEntrance.h"
#include "game/world/props/MapPropLabel.h"

namespace grimvale {

/// Leads from a home to the dungeon of the month.
class EventDungeonEntrance : public DungeonEntrance {
 public:
  static const grimvale::AreaData* GetMonthlyEventDungeonAreaData();

  /// Leaves the label to its count-down.
  void BindAreaData(const grimvale::AreaData* area) override { AreaData = area; }

 private:
  void Start() override;
};

/// Counts down to the end of the month.
class MapPropLabel_EventDungeon : public MapPropLabel {
 public:
  void RefreshLabel();

 private:
  void Enabled() override;
};

}  // namespace grimvale
