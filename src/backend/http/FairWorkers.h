#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace backend::http {

/// Threads that carry out costly jobs for the parties that post them (their network addresses), sharing the threads fairly.
/// A free thread takes the oldest job of the party that runs the fewest jobs now and, among those, that has asked for the
/// least of late: each job counts once as it is posted and once as it starts, and what a party has counted halves each
/// minute. So a party that floods holds no more threads than any other that waits, and a party that asks now and then goes
/// before those that have asked for many, rather than waiting for a turn behind each of them. A party's own jobs run in the
/// order it posted them.
class FairWorkers {
 public:
  using Job = std::function<void()>;
  using Clock = std::chrono::steady_clock;

  explicit FairWorkers(unsigned count);
  /// Carries out every job that is waiting, then ends the threads.
  ~FairWorkers();
  FairWorkers(const FairWorkers&) = delete;

  /// A job must not throw.
  void Post(const std::string& party, Job job);
  /// Drops the jobs that wait, and gives their number. Those that run go on.
  size_t Discard();

 private:
  struct Party {
    std::deque<Job> jobs;
    unsigned running = 0;
    /// What it has asked for, as of `counted`.
    double load = 0;
    Clock::time_point counted;
    /// When it was last given a thread, in turns, which orders those that asked for as much.
    uint64_t served = 0;

    double LoadAt(Clock::time_point now) const;
    void Count(Clock::time_point now);
  };

  void Run();
  /// The party whose job goes next, of those that have one waiting.
  Party& Next(Clock::time_point now);
  /// Forgets the idle parties whose load has all but gone, which keeps the map as small as the recent past.
  void ForgetIdle(Clock::time_point now);

  std::mutex mutex;
  std::condition_variable wake;
  std::unordered_map<std::string, Party> parties;
  /// Those of them with a job waiting; a party that has one is never forgotten, so its place in the map stays.
  std::unordered_set<Party*> queued;
  size_t waiting = 0;
  uint64_t turns = 0;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace backend::http
