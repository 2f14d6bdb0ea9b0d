#include <gmock/gmock.h>

#include "backend/client/Worker.h"
#include "common/TempFolder.h"
#include "engine/platform/CrashReports.h"

namespace grimvale {
namespace {

/// Calls itself until the stack runs out. The frame's array, used after the call, keeps the compiler from making it a loop.
int Overflow(int depth) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  if (depth < 0) return 0;
  return Overflow(depth + 1) + frame[0];
}

// The game's own thread, and the one that reads and writes its save.
TEST(CrashReport, AStackOverflowOnTheMainThreadOrTheBackendsWorkerLeavesAReport) {
  for (const bool onWorker : {false, true}) {
    SCOPED_TRACE(onWorker ? "worker" : "main");
    TempFolder folder;
    const engine::Path report = folder.path / "crashes.log";
    EXPECT_DEATH(
        {
          engine::ReportCrashesTo(report);
          if (onWorker) {
            backend::Worker worker;
            worker.Start([] { return std::vector<backend::Reply>(Overflow(0)); }).wait();
          }
          Overflow(0);
        },
        "");
    EXPECT_THAT(engine::ReadFile(report).value_or(""), testing::HasSubstr("Crashed in:"));
  }
}

}  // namespace
}  // namespace grimvale
