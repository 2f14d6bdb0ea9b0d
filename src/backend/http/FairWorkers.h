#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace backend {

/// Threads that carry out costly jobs for the parties that post them (their network addresses), sharing the threads fairly.
/// A free thread takes the oldest job of the party that runs the fewest jobs now and, among those, that was served longest ago
/// or never. So a party that floods holds no more than its share of the threads while others wait, and one that asks now and
/// then waits for one job to end, not behind all of a flood. A party's own jobs run in the order it posted them.
class FairWorkers {
 public:
  using Job = std::function<void()>;

  explicit FairWorkers(unsigned count);
  /// Carries out every job that is waiting, then ends the threads.
  ~FairWorkers();
  FairWorkers(const FairWorkers&) = delete;

  void Post(const std::string& party, Job job);
  /// Drops the jobs that wait, and gives their number. Those that run go on.
  size_t Discard();

 private:
  struct Party {
    std::deque<Job> jobs;
    unsigned running = 0;
    /// When it was last given a thread, counted in turns; 0 for never.
    uint64_t served = 0;
    /// When its queue last filled again, which orders those never served.
    uint64_t arrived = 0;
  };
  /// Running, served, arrived, party: the first is the next to be served.
  using Place = std::tuple<unsigned, uint64_t, uint64_t, std::string>;

  void Run();
  static Place PlaceOf(const std::string& name, const Party& party) { return {party.running, party.served, party.arrived, name}; }
  /// Forgets the idle parties that nobody served for a long while, which keeps the map as small as the recent past.
  void ForgetIdle();

  std::mutex mutex;
  std::condition_variable wake;
  std::unordered_map<std::string, Party> parties;
  /// The parties with a job waiting.
  std::set<Place> waiting;
  uint64_t turns = 0, arrivals = 0;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace backend
