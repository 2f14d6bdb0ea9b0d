/*
 * Writes the outcome of end-game fights into the save data. Events for boss deaths, completed
 * quests and respawns lead to handlers that look up the current area's record and do nothing
 * without one. A clear also measures how deep the area lies among its prerequisites, and may raise
 * the player's highest tier.
 */
#include "game/world/endgame/EndGameProgress.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/characters/enemies/Boss.h"
#include "game/characters/gameover/GameOverView.h"
#include "game/data/saves/EndGameSaveData.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/data/tables/AreaData.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/world/levels/LevelManager.h"
#include "game/world/modes/GameModeBase.h"

namespace grimvale {

namespace {

std::shared_ptr<EndGameSaveData> CurrentRecord() {
  const AreaData* area = LevelManager::CurrentArea();
  return area ? EndGameSaveData::Find(area->ID) : nullptr;
}

}  // namespace

REGISTER_CLASS(EndGameProgress);

std::vector<int> EndGameProgress::PrerequisitesOf(const AreaData& area) {
  std::vector<int> ids;
  for (const auto& entry : Split(area.Prerequisites, ';')) {
    // Entries that are not numbers are dropped: "12; 15;x" gives 12 and 15.
    if (const auto id = ParseInt(Trim(entry))) ids.push_back(*id);
  }
  return ids;
}

int EndGameProgress::DepthOf(const AreaData& area) {
  // Breadth first, so the first area without prerequisites is a nearest one.
  std::vector<std::pair<const AreaData*, int>> reached{{&area, 1}};
  for (size_t next = 0; next < reached.size(); next++) {
    // The list is queue and visited set in one and grows during the walk. The entry is copied
    // because emplace_back may move the storage.
    const auto [here, depth] = reached[next];
    // If C needs A or B, B needs A, and A needs nothing, C is at depth 2 by way of A, not 3.
    if (Trim(here->Prerequisites).empty()) return depth;
    for (const int id : PrerequisitesOf(*here)) {
      const AreaData* before = FindRow<AreaData>(id);
      const auto isIt = [&](const auto& entry) { return entry.first == before; };
      // Skipping rows already reached is what ends the walk when prerequisites form a circle.
      if (before && std::ranges::none_of(reached, isIt)) reached.emplace_back(before, depth + 1);
    }
  }
  return 0;
}

void EndGameProgress::Enabled() {
  Listen(Boss::OnBossDeath, &EndGameProgress::RecordClear);
  Listen(GameModeBase::OnQuestCompleted, &EndGameProgress::RecordClear);
  Listen(GameOverView::OnGameOverViewRespawnButtonPressed, &EndGameProgress::RecordFailure);
}

void EndGameProgress::RecordClear() {
  const auto record = CurrentRecord();
  if (!record) return;
  record->SetToClear();
  const auto player = PlayerSaveData::GetPlayerSaveData();
  const int depth = DepthOf(*LevelManager::CurrentArea());
  // Only a new best goes on to the player's save and the leaderboard.
  if (depth <= player->HighestEndGameTier) return;
  player->HighestEndGameTier = depth;
  player->Store();
  if (LeaderboardManager::Instance) LeaderboardManager::Instance->ReportTier(depth);
}

void EndGameProgress::RecordFailure() {
  const auto record = CurrentRecord();
  if (!record) return;
  // Saturation keeps a full count from wrapping round and opening the area again.
  record->FailCount = AddSaturated(record->FailCount, 1);
  record->Store();
}

}  // namespace grimvale
