#include "backend/http/HttpClient.h"
#include "backend/http/HttpServer.h"
#include "backend/http/Transfer.h"
#include "backend/http/Wire.h"
#include "backend/service/Throttle.h"
#include "backend/store/OpenStore.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/leaderboard/LeaderboardSetting.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using backend::Operation;
using testing::Contains;
using testing::HasSubstr;

/// A grimvale-server on the loopback address, held apart so that it outlives the game that plays on it.
struct ServerHolder {
  ServerHolder() { Restart(); }

  /// A new service on the same database and port. Its new key makes the throttle count afresh, as a network's budget does
  /// once it has filled again.
  void Restart() {
    server.reset();
    service.emplace(backend::OpenStore(folder.path / "server.db"), backend::ServiceSettings{}, backend::SystemTime());
    port = server.emplace(*service, backend::ListenSettings{.port = port}).Port();
    url = fmt::format("http://127.0.0.1:{}", port);
  }
  std::string Entry(const std::string& guid) {
    return service->Operate({Operation::Read, {"leaderboard", "CurrentInfo/" + guid}}, backend::SystemTime());
  }

  TempFolder folder;
  int port = 0;
  std::string url;
  std::optional<backend::Service> service;
  std::optional<backend::HttpServer> server;
};

class LeaderboardOnAServer : public ServerHolder, public GameFixture {
 protected:
  static constexpr const char* kGuid = "aaaaaaaa-0000-4000-8000-000000000000";

  LeaderboardOnAServer()
      : GameFixture(
            [this] {
              Cloud::Get().Connect(std::make_unique<backend::HttpClient>(backend::HttpSettings{url, dataFolder.path, true}),
                                   dataFolder.path, url);
            },
            kGuid) {
    StartClock();
    PlayerSaveData::NewSave()->Store();
  }

  LeaderboardManager& Board() {
    Finish(LeaderboardManager::Initialize(assets.Find<LeaderboardSetting>("LeaderboardSetting")));
    return *LeaderboardManager::Instance;
  }
};

TEST_F(LeaderboardOnAServer, AFirstEntryThatTheServerMakesWaitIsSentAgainAndALaterOneReplacesIt) {
  // Other devices of this network have made all the first entries that it may make for now. Their identifiers were claimed
  // from elsewhere, so this device's own claim is not held back.
  std::vector<backend::Request> claims, entries;
  for (int i = 0; i < backend::budgets::firstEntries.burst; i++) {
    const std::string guid = fmt::format("{:08}-0000-4000-8000-000000000000", i), secret = std::string(32, 'c') + guid;
    claims.push_back({.operation = Operation::Claim, .identifier = guid, .credential = secret});
    entries.push_back({Operation::Write, {"leaderboard", "CurrentInfo/" + guid}, R"("1:1")", {}, {}, {}, {}, secret});
  }
  const std::string batch = url + backend::wire::batchPath;
  ASSERT_EQ(backend::Transfer().Post(batch, backend::wire::WriteRequests(claims), "application/json", {}, "127.0.0.2").status,
            200);
  ASSERT_EQ(backend::Transfer().Post(batch, backend::wire::WriteRequests(entries)).status, 200);

  LeaderboardManager& board = Board();
  const Task<> first = board.ReportTier(3);
  RunFor(1);
  const Task<> later = board.ReportTier(4);
  RunFor(2);
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(Entry(kGuid), "null");
  EXPECT_TRUE(TakeErrors().empty()) << "waiting is no error";

  Restart();
  EXPECT_TRUE(RunUntil([&] { return first.IsDone(); }, 30));
  EXPECT_EQ(Entry(kGuid), "null") << "the later entry replaces the one that waited longer";
  EXPECT_TRUE(RunUntil([&] { return later.IsDone(); }, 30));
  EXPECT_THAT(Entry(kGuid), testing::StartsWith(R"("4:)"));
  EXPECT_EQ(board.GetCurrentValue(), 4);
}

TEST_F(LeaderboardOnAServer, ALeaderboardFarLargerThanOneAnswerIsFoundAndLoadedWhole) {
  // Rows as the server's season closes leave them: the running season and the previous one each pass what one answer holds.
  constexpr int kCount = 260000;
  backend::OpenStore(folder.path / "server.db")->Transact(backend::Store::Access::ReadWrite, [&](backend::Transaction& rows) {
    for (int i = 0; i < kCount; i++) {
      const std::string guid = fmt::format("{:08}-0000-4000-8000-000000000000", i);
      rows.Put("leaderboard", "/CurrentInfo/" + guid, fmt::format(R"("{}:{}")", i % 1000, 1700000000000 + i));
      rows.Put("leaderboard", "/1690000000000/" + guid, R"("7:1")");
    }
    rows.Put("leaderboard", "/1680000000000/" + std::string(kGuid), R"("9:1")");
    rows.Put("leaderboard", std::string("/CurrentInfo/") + kGuid, R"("3:5")");
  });

  LeaderboardManager& board = Board();
  EXPECT_EQ(board.GetCurrentValue(), 3);
  const LeaderboardManager::Entries best = board.GetLeaderboardPlayerInfos();
  ASSERT_EQ(best.size(), LeaderboardManager::kKeptEntries);
  EXPECT_EQ(best.front().guid, "00000999-0000-4000-8000-000000000000") << "the earliest of the highest tier";
  EXPECT_EQ(best.back().value, 999);
  EXPECT_EQ(Finish(board.GetPreviousSeason()), 1690000000000);
  EXPECT_EQ(board.GetPreviousLeaderboardPlayerInfos().size(), static_cast<size_t>(kCount));
  EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace grimvale
