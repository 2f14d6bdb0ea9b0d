#include "backend/http/FairWorkers.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace backend::http {
namespace {

using namespace std::chrono_literals;

/// Records who ran, in order, and holds every thread until it is let go.
struct Ledger {
  using Clock = std::chrono::steady_clock;

  /// Returns once each thread holds.
  void Hold(FairWorkers& workers, unsigned threads) {
    std::latch holding(threads);
    for (unsigned i = 0; i < threads; i++)
      workers.Post("holder", [this, &holding] {
        holding.count_down();
        held.wait();
      });
    holding.wait();
  }
  FairWorkers::Job Note(std::string name, Clock::duration lasting = {}) {
    return [this, name = std::move(name), lasting] {
      {
        const std::scoped_lock lock(mutex);
        ran.push_back(name);
      }
      std::this_thread::sleep_for(lasting);
    };
  }
  std::promise<void> let;
  std::shared_future<void> held = let.get_future().share();
  std::mutex mutex;
  std::vector<std::string> ran;
};

TEST(FairWorkersTest, APartyThatAsksForLittleGoesBeforeAFloodAndEachPartyKeepsItsOrder) {
  Ledger ledger;
  {
    FairWorkers workers(1);
    ledger.Hold(workers, 1);
    for (int i = 0; i < 4; i++) workers.Post("flood", ledger.Note("flood" + std::to_string(i)));
    workers.Post("player", ledger.Note("player"));
    workers.Post("other", ledger.Note("other0"));
    workers.Post("other", ledger.Note("other1"));
    ledger.let.set_value();
  }
  // Each job counts as it is posted and as it starts: once its first has started, "other" counts 3, the flood still 4.
  EXPECT_THAT(ledger.ran, testing::ElementsAre("player", "other0", "other1", "flood0", "flood1", "flood2", "flood3"));
}

TEST(FairWorkersTest, AFloodHoldsNoMoreThanItsShareOfTheThreadsWhileOthersWait) {
  constexpr unsigned threads = 4;
  Ledger ledger;
  {
    FairWorkers workers(threads);
    ledger.Hold(workers, threads);
    for (int i = 0; i < 40; i++) workers.Post("flood", ledger.Note("flood", 2ms));
    for (const char* other : {"a", "b", "c"})
      for (int i = 0; i < 10; i++) workers.Post(other, ledger.Note(other, 2ms));
    ledger.let.set_value();
  }
  ASSERT_EQ(ledger.ran.size(), 70u);
  // While the three others have work, the flood gets one thread of four: a quarter of the first 40 jobs, give or take the
  // few that start at the same moment.
  const auto first = ledger.ran.begin();
  EXPECT_LE(std::count(first, first + 40, "flood"), 12);
  EXPECT_EQ(std::ranges::count(ledger.ran, "flood"), 40);
}

TEST(FairWorkersTest, DiscardDropsWhatWaitsAndTheEndCarriesOutTheRest) {
  Ledger ledger;
  {
    FairWorkers workers(1);
    ledger.Hold(workers, 1);
    workers.Post("a", ledger.Note("dropped"));
    EXPECT_EQ(workers.Discard(), 1u);
    workers.Post("a", ledger.Note("kept"));
    ledger.let.set_value();
  }
  EXPECT_THAT(ledger.ran, testing::ElementsAre("kept"));
}

}  // namespace
}  // namespace backend::http
