/*
 * Checks what an event promises when its listeners change, vanish, throw or raise it again during
 * a raise. Listeners derive from Tracked, which is how the event can tell that one is gone.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Ear : Tracked {
  void Hear(int value) { heard.push_back(value); }
  void Count() { count++; }
  std::vector<int> heard;
  int count = 0;
};

TEST(Event, SubscribingTwiceRunsTwiceAndRemovalTakesOneEntry) {
  Event<int> event;
  Ear ear;
  event.Subscribe(&ear, &Ear::Hear);
  event.Subscribe(&ear, &Ear::Hear);
  event.SubscribeOnce(&ear, &Ear::Count);
  event.SubscribeOnce(&ear, &Ear::Count);
  // Both Hear entries get 1 and both Count entries run and drop out. One Hear is then removed, so
  // 2 is heard once.
  event.Raise(1);
  event.Unsubscribe(&ear, &Ear::Hear);
  event.Raise(2);
  event.UnsubscribeAll(&ear);
  event.Raise(3);
  EXPECT_EQ(ear.heard, (std::vector{1, 1, 2}));
  EXPECT_EQ(ear.count, 2);
}

TEST(Event, ARaiseWalksASnapshotButSkipsTheGone) {
  auto event = std::make_unique<Event<int>>();
  Ear removed, added;
  auto freed = std::make_unique<Ear>();
  event->Subscribe([&] {
    event->Unsubscribe(&removed, &Ear::Hear);
    event->Subscribe(&added, &Ear::Hear);
    freed.reset();
    // Comes last because the lines above still use the event; the raise under way must finish
    // although its event no longer exists.
    event.reset();
  });
  event->Subscribe(freed.get(), &Ear::Hear);
  event->Subscribe(&removed, &Ear::Hear);
  event->Raise(7);
  // The removed listener was in the snapshot and still hears 7, the added one was not, and the
  // freed one must be skipped.
  EXPECT_EQ(removed.heard, std::vector{7});
  EXPECT_TRUE(added.heard.empty());
}

TEST(Event, IsReentrantAndSurvivesAThrowingListener) {
  LogCapture log;
  Event<int> event;
  Ear ear;
  event.Subscribe([&](int depth) {
    if (depth == 1) throw std::runtime_error("boom");
    event.Raise(depth + 1);
  });
  event.Subscribe(&ear, &Ear::Hear);
  event.Raise(0);
  // The nested raise finishes first, so 1 is heard before 0, even though the first listener threw
  // at depth 1.
  EXPECT_EQ(ear.heard, (std::vector{1, 0}));
  EXPECT_EQ(log.errors, std::vector<std::string>{"event listener: boom"});
}

}  // namespace
}  // namespace engine
