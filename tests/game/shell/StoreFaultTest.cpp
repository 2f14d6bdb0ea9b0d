#include <sys/resource.h>

#include <csignal>

#include "engine/ui/Text.h"
#include "game/services/analytics/GARecordSaveData.h"
#include "support/GameFixture.h"

namespace grimvale {
namespace {

/// A game in play whose writes stop reaching the store.
class StoreFault : public GameFixture {
 protected:
  StoreFault() {
    scene.Instantiate("NetworkWarning");
    scene.Instantiate("SaveGate");
  }
  std::string Warning() { return scene.FindObject("NoConnection")->FindChild("Label")->GetComponent<Text>()->GetText(); }
  bool WarningShows() { return scene.FindObject("NoConnection")->IsActive(); }
  void Store(int times) {
    const auto record = std::make_shared<GARecordSaveData>();
    record->KEY = "tries";
    record->triggerTimes = times;
    // Large enough to need new pages of the file.
    record->unknownMembers.Set("notes", std::string(300'000, 'x'));
    record->Store();
  }
};

TEST_F(StoreFault, AFailingDiskAndALostServerEachSayWhatIsWrongAndPauseUntilItIsRight) {
  Server().SetReachable(false);
  Store(1);
  RunFor(1);
  EXPECT_TRUE(WarningShows());
  EXPECT_EQ(Warning(), "Connection lost. Reconnecting...");
  // Back at the next try, which a lost connection puts off by a few seconds.
  Server().SetReachable(true);
  RunFor(9);
  EXPECT_FALSE(WarningShows());

  // A limit on file size fails writes as a failing disk does. (A full one is told apart by its own error.)
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{200'000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  Store(2);
  RunFor(1);
  const bool showed = WarningShows();
  const std::string warning = Warning();
  const float scale = scene.time.scale;
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_TRUE(showed);
  EXPECT_EQ(warning, "Your save cannot be written. Trying again...");
  EXPECT_EQ(scale, 0);
  EXPECT_FALSE(scene.FindObject("SaveRefused")->IsActive());

  RunFor(5);
  EXPECT_FALSE(WarningShows());
  EXPECT_EQ(StoredTree("GARecords/tries/triggerTimes").Dump(), "2");
}

}  // namespace
}  // namespace grimvale
