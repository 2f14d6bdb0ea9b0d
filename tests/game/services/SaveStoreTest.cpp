/*
 * Drives the save store against the fixture's server and compares what is in memory, what the
 * server keeps and what was logged. A write can take some frames, so several tests run frames or
 * finish the task before they look at the result. The last two cases use the same server for
 * analytics events and leaderboard seasons.
 */
#include "game/services/analytics/AnalyticsService.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/analytics/GameAnalyticEventHandler.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "game/services/saves/RecordType.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SaveStore : GameFixture {
  // Makes a record without storing it. Two calls with one key give two separate objects, which the
  // identity checks depend on.
  static auto Record(std::string key, int times = 1) {
    const auto record = std::make_shared<GARecordSaveData>();
    record->KEY = std::move(key);
    record->triggerTimes = times;
    return record;
  }
  static auto Find(const char* key) { return SaveHandler::Instance()->GetWithKey<GARecordSaveData>(key); }
};

TEST_F(SaveStore, ReplacesByKeyRemovesByIdentityAndRefusesKeysThatReachOtherNodes) {
  Record("a")->Store();
  const auto second = Record("a", 2);
  second->Store();
  EXPECT_THAT(SaveHandler::Instance()->GetAll<GARecordSaveData>(), ElementsAre(second));
  // Neither key may become a path: the empty one would name the whole category, and
  // "a/triggerTimes" a field inside record "a".
  Record("")->Store();
  Record("a/triggerTimes")->Store();
  SaveHandler::Instance()->Remove(Record(""));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("null or empty"), HasSubstr("\"/\""), HasSubstr("record's key")));
  EXPECT_EQ(StoredTree("GARecords").Dump(), R"({"a":{"triggerTimes":2}})");

  // A new object with the same key clears the stored node, which goes by key, but the list in
  // memory goes by object and keeps `second`.
  SaveHandler::Instance()->Remove(Record("a"));
  EXPECT_EQ(Find("a"), second);
  EXPECT_TRUE(StoredTree("GARecords/a").IsNull());
}

TEST_F(SaveStore, ARefusedWriteIsLoggedAndAnIdentifierCannotReachAnotherNode) {
  const RecordType type = RecordType::Of<GARecordSaveData>();
  CloudSaveManager gateway;
  gateway.InitializeWithCustomUrl(kPlayerId, "no such database");
  gateway.SaveData(type, *Record("a"));
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was refused")));
  for (const char* identifier : {"", "player/Currency"}) {
    gateway.Initialize(identifier, Setting());
    // Initialize lets both identifiers pass and SaveData throws on the spot; "player/Currency"
    // would otherwise lead the path into another category.
    EXPECT_THROW(gateway.SaveData(type, *Record("a")), std::invalid_argument);
  }
}

TEST_F(SaveStore, AWrittenFieldIsLoggedWithItsPathAndItsValueOrNothing) {
  EnableInfoLog(true);
  const auto record = Record("a");
  record->Store();
  for (const auto& [value, shown] : {std::pair<Json, const char*>{true, "true"}, {Json(), ""}}) {
    log.infos.clear();
    Finish(SaveHandler::Instance()->AsyncSaveDirectlyToField(record, value, "triggerTimes"));
    EXPECT_THAT(log.infos,
                testing::Contains(std::string("Saving data to: users/player/GARecords/a/triggerTimes/ with value: ") + shown));
  }
  EnableInfoLog(false);
}

TEST_F(SaveStore, ACategoryWithADamagedRecordIsRefusedWholeAndUnknownMembersAreKept) {
  const RecordType type = RecordType::Of<GARecordSaveData>();
  for (const char* damaged : {R"({"triggerTimes": "x"})", "7", "[]"}) {
    EXPECT_THROW(type.Read("odd", Json::Parse(damaged)), DamagedRecord) << damaged;
  }
  WriteStored("GARecords", R"({"good": {"triggerTimes": 3, "extra": {"a": 1}}, "odd": {"triggerTimes": "x"}})");
  const auto gateway = std::make_shared<CloudSaveManager>();
  gateway->Initialize(kPlayerId, Setting());
  EXPECT_THROW(Finish(gateway->LoadAllData(type)), DamagedRecord);
  TakeErrors();

  // Writing null deletes the damaged node, so that the category can be loaded again.
  WriteStored("GARecords/odd", "null");
  Reopen();
  Find("good")->Store();
  Frames(2);
  EXPECT_EQ(StoredTree("GARecords/good").Dump(), R"({"extra":{"a":1},"triggerTimes":3})");
  // This object never read "extra", yet storing it under the same key must keep that member and
  // change only the 3 to 4.
  const auto replacement = Record("good");
  replacement->triggerTimes = 4;
  replacement->Store();
  Frames(2);
  EXPECT_EQ(StoredTree("GARecords/good").Dump(), R"({"extra":{"a":1},"triggerTimes":4})");
}

TEST_F(SaveStore, WritesWaitOutAnOutageAndTheFlagFollowsIt) {
  Tracked listener;
  int changes = 0;
  CloudSaveManager::OnCloudConnectionValueChanged.Subscribe(&listener, [&] { changes++; });
  Server().SetReachable(false);
  const Task<> write = SaveHandler::Instance()->AsyncSet(Record("late"));
  RunFor(2);
  // Fails if any one of the three holds: the record must not be found in memory before the server
  // has taken the write.
  EXPECT_FALSE(CloudSaveManager::_cloudConnected || write.IsDone() || Find("late"));
  EXPECT_TRUE(scene.FindObject("Blocker")->IsActive());
  Server().SetReachable(true);
  Finish(write);
  Frames(2);
  EXPECT_TRUE(CloudSaveManager::_cloudConnected && Find("late"));
  EXPECT_FALSE(scene.FindObject("Blocker")->IsActive());
  // One change for the loss and one for the return; the time spent waiting adds none.
  EXPECT_EQ(changes, 2);
}

TEST_F(SaveStore, ADesignEventIsSentOnceUnlessRepeatable) {
  GameAnalyticEventHandler::SendDesignEvent("First kill");
  scene.Get<AnalyticsService>().Start(dataFolder.path / "events");
  // Of three calls, the first made before Start, two show in the file and in the count. The
  // underscore is the file's; the record's key keeps the space.
  for (const bool repeatable : {false, true}) GameAnalyticEventHandler::SendDesignEvent("First kill", 0, repeatable);
  EXPECT_EQ(Find("First kill")->triggerTimes, 2);
  EXPECT_EQ(ReadFile(dataFolder.path / "events"), "First_kill 0\nFirst_kill 0\n");
}

TEST_F(SaveStore, TheLeaderboardKeepsTheBest61AndSkipsAMalformedEntry) {
  Json entries;
  // Values rise in pairs: p98 and p99 both get 51, and p99 leads with the lower second number, 901
  // against 902. The 61 places reach down to p39 with 21:961, so p38 with 21:962 just misses.
  for (int i = 0; i < 100; i++) entries.Set(fmt::format("p{}", i), fmt::format("{}:{}", 2 + i / 2, 1000 - i));
  // Ranks below all the hundred others and so outside the 61, yet GetCurrentValue must still
  // report its 1.
  entries.Set(kPlayerId, "1:5");
  entries.Set("cheat", "many");
  Server().Operate({backend::Operation::Write, {"leaderboard", "CurrentInfo"}, entries.Dump()});
  for (const char* season : {"1690000000000", "1680000000000"}) {
    Server().Operate({backend::Operation::Write, {"leaderboard", season}, fmt::format(R"({{"old{}": "4:4"}})", season)});
  }
  Finish(LeaderboardManager::Initialize(assets.Find<LeaderboardSetting>("LeaderboardSetting")));
  LeaderboardManager& board = *LeaderboardManager::Instance;
  Finish(WhenAll({board.LoadAllData(), board.LoadAllData()}));

  const auto best = board.GetLeaderboardPlayerInfos();
  ASSERT_EQ(best.size(), 61u);
  EXPECT_EQ(best.front().guid + best[1].guid + best.back().guid, "p99p98p39");
  EXPECT_EQ(board.GetCurrentValue(), 1);
  EXPECT_GT(board.CurrentSeasonInMS(), kStartTime);
  EXPECT_EQ(board.GetPreviousLeaderboardPlayerInfos().at(0).guid, "old1690000000000");
}

}  // namespace
}  // namespace grimvale
