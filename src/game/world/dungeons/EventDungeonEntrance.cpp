/*
 * Ties an entrance to one fixed area row at start, and keeps a label showing the time left in the
 * month, redrawn on the game timer's ticks.
 */
#include "game/world/dungeons/EventDungeonEntrance.h"

#include "engine/scene/Schema.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/clock/GameTimerManager.h"

namespace grimvale {

REGISTER_CLASS(EventDungeonEntrance);
REGISTER_CLASS(MapPropLabel_EventDungeon);

const AreaData* EventDungeonEntrance::GetMonthlyEventDungeonAreaData() {
  constexpr int kEventDungeonID = 400;
  return FindRow<grimvale::AreaData>(kEventDungeonID);
}

void EventDungeonEntrance::Start() {
  BindAreaData(GetMonthlyEventDungeonAreaData());
  CreateLabel();
}

void MapPropLabel_EventDungeon::Enabled() {
  // Without a timer the label is neither subscribed nor refreshed.
  if (!GameTimerManager::Instance) return;
  Listen(GameTimerManager::Instance->OnTicked, &MapPropLabel_EventDungeon::RefreshLabel);
  RefreshLabel();
}

void MapPropLabel_EventDungeon::RefreshLabel() {
  // Both divisions round down: 93,784 seconds make 1,563 minutes and 26 hours, shown as 1D 02H
  // 03M.
  const int64_t minutes = GameTimerManager::SecondsToNextMonth() / 60, hours = minutes / 60;
  SetLabelText(fmt::format("Ends in: \n {}D {:02}H {:02}M", hours / 24, hours % 24, minutes % 60));
}

}  // namespace grimvale
