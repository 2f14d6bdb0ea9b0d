#include "backend/http/HttpClient.h"
#include "backend/http/HttpServer.h"
#include "backend/http/Transfer.h"
#include "backend/http/Wire.h"
#include "backend/service/Throttle.h"
#include "backend/store/OpenStore.h"
#include "game/services/StartWait.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/saves/CloudRelatedDataHandler.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using testing::IsEmpty;

/// A backend and an interface, before the save store exists.
struct SaveLoading : DataFolderHolder, SceneFixture {
  Stage stage{scene};
};

TEST_F(SaveLoading, ACategoryThatCannotBeReadIsReadAgainAndNeverTakenForEmpty) {
  scene.Instantiate("Interface");
  Cloud::Get().Connect(std::make_unique<backend::EmbeddedClient>(backend::EmbeddedSettings{dataFolder.path, 1}), dataFolder.path);
  auto& server = static_cast<backend::EmbeddedClient&>(Cloud::Get().Client());
  server.Operate({backend::Operation::Write, {"saves", "users/ada/GARecords/kept"}, R"({"triggerTimes": 3})"});
  server.SetReachable(false);

  int loads = 0;
  SaveHandler::Initialize("ada", assets.Find<CloudDatabaseSetting>("CloudDatabaseSetting"), {}, [&] { loads++; },
                          {std::make_shared<CloudRelatedDataHandler<GARecordSaveData>>()});
  RunFor(2.3f);
  EXPECT_EQ(loads, 0);
  // Said once, and on the screen, not logged as an error at every try.
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(StartWait::Shown(), "StartWait_Unreachable");

  // It comes back by itself, at the latest after the longest pause between tries.
  server.SetReachable(true);
  RunFor(13);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(StartWait::Shown(), "");
  EXPECT_EQ(SaveHandler::Instance()->GetWithKey<GARecordSaveData>("kept")->triggerTimes, 3);
}

TEST_F(SaveLoading, ADeviceWhoseClaimMustWaitGoesOnLoadingUntilTheServerTakesIt) {
  scene.Instantiate("Interface");
  const auto database = (dataFolder.path / "server.db").string();
  std::optional<backend::Service> service(std::in_place, backend::OpenStore(database), backend::ServiceSettings{},
                                          backend::SystemTime());
  std::optional<backend::HttpServer> server(std::in_place, *service, backend::ListenSettings{.port = 0});
  const int port = server->Port();
  const std::string url = fmt::format("http://127.0.0.1:{}", port);
  // Other devices of this network have taken all the new identifiers that it may claim for now.
  std::vector<backend::Request> others;
  for (int i = 0; i < backend::budgets::claims.burst; i++)
    others.push_back({.operation = backend::Operation::Claim,
                      .identifier = fmt::format("{:08}-0000-4000-8000-000000000000", i),
                      .credential = std::string(32, 'c') + std::to_string(i)});
  ASSERT_EQ(backend::Transfer().Post(url + backend::wire::batchPath, backend::wire::WriteRequests(others)).status, 200);

  Cloud::Get().Connect(std::make_unique<backend::HttpClient>(backend::HttpSettings{url, dataFolder.path, true}), dataFolder.path,
                       url);
  int loads = 0;
  SaveHandler::Initialize("aaaaaaaa-0000-4000-8000-000000000000", assets.Find<CloudDatabaseSetting>("CloudDatabaseSetting"), {},
                          [&] { loads++; }, {std::make_shared<CloudRelatedDataHandler<GARecordSaveData>>()});
  RunFor(2.3f);
  EXPECT_EQ(loads, 0);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_EQ(StartWait::Shown(), "StartWait_Throttled");
  EXPECT_FALSE(Cloud::Get().Client().IsSignedOut());

  // A service with a new key counts afresh, as the network's budget does once it has filled again.
  server.reset();
  service.emplace(backend::OpenStore(database), backend::ServiceSettings{}, backend::SystemTime());
  server.emplace(*service, backend::ListenSettings{.port = port});
  // At the latest after the longest pause between tries, a quarter longer.
  RunFor(13);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(StartWait::Shown(), "");
  EXPECT_FALSE(Cloud::Get().Client().IsSignedOut());
}

}  // namespace
}  // namespace grimvale
