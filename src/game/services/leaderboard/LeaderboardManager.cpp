#include "game/services/leaderboard/LeaderboardManager.h"

#include "backend/Layout.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/interface/hints/HintViewManager.h"
#include "game/services/Cloud.h"
#include "game/services/Stage.h"
#include "game/services/clock/GameTimerManager.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/saves/RecordType.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

/// A server lets each network add only so many first entries at a time; one that must wait is sent again this often.
constexpr float kSecondsBetweenEntries = 10;

/// A branch's "tier:time" entries. Any player can have written one, so a malformed one must not stop the others.
LeaderboardManager::Entries ParseEntries(const Json& branch) {
  LeaderboardManager::Entries entries;
  if (!branch.IsObject()) return entries;
  for (const auto& [guid, text] : branch.Members()) {
    const std::vector<std::string> parts = Split(text.IsString() ? text.AsString() : "", ':');
    const std::optional<int> value = ParseInt(parts[0]);
    const std::optional<int64_t> time = parts.size() > 1 ? ParseInt64(parts[1]) : std::nullopt;
    if (value && time) {
      entries.push_back({guid, *value, *time});
    } else {
      LogWarning("The leaderboard entry of {} is malformed, and is skipped", guid);
    }
  }
  return entries;
}

}  // namespace

Task<> LeaderboardManager::Initialize(const LeaderboardSetting* setting) {
  if (Instance) co_return LogError("LeaderboardManager instance is not null");
  LogInfo("Initialize LeaderboardManager");
  Instance = &Stage::GetScene().Get<LeaderboardManager>();
  Instance->root.database = setting->dataUrl;
  co_await Instance->GetCurrentSeason();
}

bool LeaderboardManager::RanksBefore(const LeaderboardPlayerInfo& a, const LeaderboardPlayerInfo& b) {
  return a.value != b.value ? a.value > b.value : a.completeTime < b.completeTime;
}

Task<Json> LeaderboardManager::Read(std::string path) const {
  return Cloud::Get().Ask({backend::Operation::Read, {root.database, std::move(path)}});
}

// A branch comes a page at a time: the running season's entries alone can pass what one answer may hold, and a page is among
// the small answers that a busy server keeps room for. What the backend refuses to send is left out, rather than a start that
// never ends; what may pass later, such as an outage, still fails the load.
Task<bool> LeaderboardManager::ReadEntries(std::string path, std::function<void(Entries)> take) const {
  std::string after;
  try {
    do {
      const Json page = co_await Cloud::Get().Ask(
          {.operation = backend::Operation::ReadPage, .address = {root.database, path}, .after = after});
      take(ParseEntries(page.At("value")));
      const Json* next = page.Find("next");
      after = next && next->IsString() ? next->AsString() : "";
    } while (!after.empty());
  } catch (const CloudError& error) {
    if (error.status != backend::Status::Refused) throw;
    LogError("The leaderboard's branch \"{}\" cannot be read, and is left out: {}", path, error.what());
    co_return false;
  }
  co_return true;
}

Task<int64_t> LeaderboardManager::GetCurrentSeason() {
  if (currentSeasonInMS == -1) co_await ForceRefreshCurrentSeasonInfo();
  co_return currentSeasonInMS;
}

Task<> LeaderboardManager::ForceRefreshCurrentSeasonInfo() {
  if (std::exchange(gettingNewSeason, true)) co_return;
  currentSeasonInMS = previousSeason = currentValue = -1;
  try {
    co_await LoadAllData();
  } catch (...) {
    gettingNewSeason = false;
    throw;
  }
  gettingNewSeason = false;
}

Task<> LeaderboardManager::LoadAllData() {
  const std::string& self = SaveHandler::Instance()->UserGuid();
  const auto ranks = [](const auto& a, const auto& b) { return RanksBefore(a, b) || (!RanksBefore(b, a) && a.guid < b.guid); };
  int own = 0;
  // Only the best are kept of each page, so that a large season costs the memory of a page.
  Entries current;
  const bool read = co_await ReadEntries(GetCurrentLeaderboardKey(), [&](Entries page) {
    if (const auto found = std::ranges::find(page, self, &LeaderboardPlayerInfo::guid); found != page.end()) own = found->value;
    current.insert(current.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    const size_t kept = std::min(current.size(), kKeptEntries);
    std::ranges::partial_sort(current, current.begin() + static_cast<ptrdiff_t>(kept), ranks);
    current.resize(kept);
  });
  if (!read) current.clear();
  currentValue = read ? own : 0;

  const int64_t end = co_await ReadSeasonEnd();
  // The service closes a season the moment it is over, so a plain load can be the first to find the next one.
  if (std::exchange(currentSeasonInMS, end) != end) previousSeason = -1;
  const int64_t previous = co_await GetPreviousSeason();
  Entries previousEntries;
  if (previous != -1) {
    const bool whole = co_await ReadEntries(fmt::format("{}/", previous), [&](Entries page) {
      previousEntries.insert(previousEntries.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    });
    if (!whole) previousEntries.clear();
  }
  previousLeaderboardPlayerInfo = std::move(previousEntries);
  leaderboardPlayerInfos = std::move(current);
}

// A season that cannot be read is none: the game plays on without a leaderboard, and says why.
Task<int64_t> LeaderboardManager::ReadSeasonEnd() const {
  const char* row = backend::layout::currentSeason;
  Json season;
  try {
    season = co_await Read(row);
  } catch (const CloudError& error) {
    if (error.status == backend::Status::Unavailable) throw;
    LogError("The leaderboard's row \"{}\" cannot be read: {}", row, error.what());
    HintViewManager::PlayMessage("SeasonUnreadable");
    co_return 0;
  }
  const std::optional<int64_t> end = season.IsNull()      ? 0
                                     : season.IsInteger() ? std::optional(season.AsInt64())
                                     : season.IsString()  ? ParseInt64(season.AsString())
                                                          : std::nullopt;
  if (end) co_return *end;
  LogError("The leaderboard's row \"{}\" is damaged: it holds {} where a time belongs", row, Excerpt(season));
  HintViewManager::PlayMessage("SeasonUnreadable");
  co_return 0;
}

// The names of the seasons are enough: their entries are read only for the one that is shown.
Task<int64_t> LeaderboardManager::GetPreviousSeason() {
  if (previousSeason != -1) co_return previousSeason;
  Json names;
  try {
    names = co_await Cloud::Get().Ask({backend::Operation::ReadNames, {root.database, ""}});
  } catch (const CloudError& error) {
    if (error.status != backend::Status::Refused) throw;
    LogError("The leaderboard's seasons cannot be listed, and the previous one is left out: {}", error.what());
  }
  if (!names.IsArray()) co_return previousSeason;
  for (const Json& name : names.Items()) {
    const int64_t end = name.IsString() ? ParseInt64(name.AsString()).value_or(-1) : -1;
    if (end > previousSeason && end != currentSeasonInMS) previousSeason = end;
  }
  co_return previousSeason;
}

int LeaderboardManager::GetCurrentValue() const {
  if (currentValue != -1) return currentValue;
  LogError("LeaderboardManager currentRank is -1, means it is not loaded yet. will return 0 anyway.");
  return 0;
}

Task<> LeaderboardManager::SaveCurrentSeasonToPlayerSaveData() {
  co_await GetCurrentSeason();
  if (const auto player = PlayerSaveData::GetPlayerSaveData()) player->JoinSeason(currentSeasonInMS);
}

Task<> LeaderboardManager::ReportTier(int tier) {
  if (GameTimerManager::SeasonEnded()) co_return;
  co_await LoadAllData();
  if (PlayerSaveData::GetPlayerSaveData()->joinedSeason == 0) co_await SaveCurrentSeasonToPlayerSaveData();
  co_await SetLeaderboardValue(tier);
}

Task<> LeaderboardManager::SetLeaderboardValue(int newScore) {
  currentValue = newScore;
  const int write = ++entryWrites;
  // The time at which the tier was reached, however long the server makes the entry wait.
  const Json entry = fmt::format("{}:{}", newScore, GameTimerManager::Instance->LocalTimeTick());
  const std::string path = GetCurrentLeaderboardKey() + SaveHandler::Instance()->UserGuid();
  for (;;) {
    try {
      co_await Cloud::Get().Ask({backend::Operation::Write, {root.database, path}, entry.Dump()});
      break;
    } catch (const CloudError& error) {
      if (error.status != backend::Status::Throttled) throw;
      LogWarning("The server makes the leaderboard entry wait; it is sent again in {} s", kSecondsBetweenEntries);
    }
    co_await Stage::GetScene().Delay(kSecondsBetweenEntries);
    // A later entry replaces this one, and an entry that was due in a season gone by is not carried into the next.
    if (write != entryWrites || GameTimerManager::SeasonEnded()) co_return;
  }
  co_await LoadAllData();
}

}  // namespace grimvale
