/*
 * Queues actions from another thread and checks that the spawned dispatcher runs them in order and
 * logs a failure without dropping what follows.
 */
#include "game/services/MainThreadDispatcher.h"

#include <thread>

#include "support/SceneFixture.h"

namespace grimvale {
namespace {

using MainThreadDispatcherTest = SceneFixture;

TEST_F(MainThreadDispatcherTest, RunsAFramesActionsInOrderPastOneThatFails) {
  std::string order;
  std::thread([&] {
    MainThreadDispatcher::Do([&] {
      order += "a";
      // Queued while a frame's actions run, so it waits for the next frame.
      MainThreadDispatcher::Do([&] { order += "c"; });
    });
    // An empty action adds no error; the single one counted below comes from the throw.
    MainThreadDispatcher::Do({});
    MainThreadDispatcher::Do([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::Do([&] { order += "b"; });
  }).join();
  Spawn(R"({"MainThreadDispatcher": {}})");
  RunUntil([&] { return !order.empty(); });
  EXPECT_EQ(order, "ab");
  Frames(1);
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace grimvale
