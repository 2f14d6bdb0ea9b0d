#include "engine/ui/CanvasSystem.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "game/services/saves/CloudRelatedDataHandler.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

using testing::Contains;
using testing::HasSubstr;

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
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error loading data: ")).Times(2));
  EXPECT_TRUE(std::ranges::any_of(scene.Get<CanvasSystem>().ListShown(),
                                  [](const auto& shown) { return shown.text.starts_with("The server cannot be reached"); }));

  server.SetReachable(true);
  RunFor(5);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(SaveHandler::Instance()->GetWithKey<GARecordSaveData>("kept")->triggerTimes, 3);
}

}  // namespace
}  // namespace grimvale
