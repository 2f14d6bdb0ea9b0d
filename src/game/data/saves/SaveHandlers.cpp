/*
 * Builds the list of handlers for a player's records, one handler object for each record type
 * named in a template argument list. That argument list is where this code ties a type to its
 * handler, so a new kind of record gets a handler here by being added to it. Each call makes new
 * handler objects, so two lists share none.
 */
#include "game/data/saves/SaveHandlers.h"

#include "game/data/saves/BattlePassRewardSaveData.h"
#include "game/data/saves/CurrencySaveData.h"
#include "game/data/saves/DailyMissionChestSaveData.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/HeroSaveData.h"
#include "game/data/saves/LegacySaves.h"
#include "game/data/saves/LevelSaveData.h"
#include "game/data/saves/MissionSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/saves/RuneSaveData.h"
#include "game/data/saves/TetrisEquipmentSaveData.h"
#include "game/data/saves/TetrisSlotSaveData.h"
#include "game/data/saves/TutorialSaveData.h"
#include "game/data/saves/UniqueEquipmentSaveData.h"
#include "game/data/saves/WardrobeSaveData.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/clock/GameTimerSaveData.h"
#include "game/services/saves/CloudRelatedDataHandler.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {

using namespace engine;

namespace {

template <class... Records>
SaveHandler::Handlers HandlersOf() {
  // The pack expands to one make_shared per type, in the order written, so the handlers stand in
  // the same order as the argument list.
  return {std::make_shared<CloudRelatedDataHandler<Records>>()...};
}

}  // namespace

SaveHandler::Handlers MakeSaveHandlers() {
  return HandlersOf<PlayerSaveData, CurrencySaveData, EquipmentSaveData, TetrisEquipmentSaveData, UniqueEquipmentSaveData,
                    ShopEquipmentSaveData, LevelSaveData, UpgradeSaveData, SkillSaveData, GameTimerSaveData, EndGameSaveData,
                    GARecordSaveData, TetrisSlotSaveData, HeroSaveData, BattlePassRewardSaveData, TutorialSaveData, RuneSaveData,
                    MissionSaveData, DailyMissionSaveData, MainMissionSaveData, DailyMissionChestSaveData, WardrobeSaveData>();
}

}  // namespace grimvale
