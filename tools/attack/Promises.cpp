#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

#include "attack/Attack.h"
#include "attack/Bystander.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "common/Samples.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

constexpr auto trickleEvery = 5s;
/// The addresses of the attack, of the players and of the probes do not meet.
constexpr int firstAttacker = 10'000, firstPlayer = 20'000, firstProbe = 30'000;

/// Connections that each promise the largest body and send a byte of it every few seconds, spread over so many addresses.
/// Whichever the server drops comes back, as an attacker's would; each keeps the time that it was held.
class Promisers {
 public:
  Promisers(int port, int count, int addresses) : port(port), addresses(addresses) {
    for (int i = 0; i < count; i++) promises.push_back(Open(i));
    keeper = std::jthread([this](const std::stop_token& stop) { Keep(stop); });
  }

  /// How many the server dropped, and the longest that one of them was held before it was seen dropped.
  int Dropped() const { return dropped; }
  double LongestHeld() {
    const std::scoped_lock lock(mutex);
    return longestHeld;
  }

 private:
  struct Promise {
    Connection connection;
    Clock::time_point opened;
  };

  Promise Open(int number) const {
    Promise promise{Connection(port, LoopbackAddress(firstAttacker + number % addresses)), Clock::now()};
    promise.connection.Send(fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n[",
                                        backend::wire::batchPath, backend::wire::maxBodyBytes));
    return promise;
  }

  void Keep(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (size_t i = 0; i < promises.size() && !stop.stop_requested(); i++) {
        Promise& promise = promises[i];
        if (promise.connection.Send(" ") && !promise.connection.Closed()) continue;
        {
          const std::scoped_lock lock(mutex);
          longestHeld = std::max(longestHeld, std::chrono::duration<double>(Clock::now() - promise.opened).count());
        }
        dropped++;
        try {
          promise = Open(static_cast<int>(i));
        } catch (const std::runtime_error&) {
          // The server may be out of room for now; try at the next round.
        }
      }
      std::this_thread::sleep_for(trickleEvery);
    }
  }

  const int port, addresses;
  std::vector<Promise> promises;
  std::atomic<int> dropped = 0;
  std::mutex mutex;
  double longestHeld = 0;
  std::jthread keeper;
};

/// A player on a connection of its own that claims its identifier, then stores a record and reads it back every half second,
/// as often as a game sends its batches, until the end. Each wait goes into `waits`; gives how many of its batches were turned
/// away or not answered.
int Store(int port, int number, Clock::time_point end, Samples& waits) {
  const Player player;
  Session session(port, LoopbackAddress(firstPlayer + number));
  int failed = 0;
  waits.TimeClock([&] {
    const auto claimed = session.Ask({player.Claim()}, Clock::now() + 5s);
    failed += !claimed || !claimed->front().Ok();
  });
  for (int gold = 0; Clock::now() < end; gold++) {
    std::optional<std::vector<backend::Reply>> replies;
    waits.TimeClock([&] {
      replies =
          session.Ask({player.Write("PlayerSave/Gold", std::to_string(gold)), player.Read("PlayerSave/Gold")}, Clock::now() + 5s);
    });
    failed += !replies || replies->size() != 2 || !replies->front().Ok() || replies->back().text != std::to_string(gold);
    std::this_thread::sleep_for(500ms);
  }
  return failed;
}

/// What probes and players met over a stretch.
struct Stretch {
  Samples probes, writes;
  int probesFailed = 0, writesFailed = 0;
};

/// Players that store, and probes that each come on a new connection from an address of their own, as a game's first request
/// does, until the end.
Stretch Measure(int port, int players, Clock::time_point end) {
  Stretch stretch;
  std::vector<Samples> waits(players);
  std::vector<int> failed(players);
  {
    std::vector<std::jthread> storing;
    for (int i = 0; i < players; i++) storing.emplace_back([&, i] { failed[i] = Store(port, i, end, waits[i]); });
    for (int i = 0; Clock::now() < end; i++) {
      stretch.probes.TimeClock([&] {
        const auto answered = Session(port, LoopbackAddress(firstProbe + i)).Ask({{backend::Operation::Time}}, Clock::now() + 5s);
        stretch.probesFailed += !answered || !answered->front().Ok();
      });
      std::this_thread::sleep_for(20ms);
    }
  }
  for (const Samples& each : waits) stretch.writes.Add(each);
  stretch.writesFailed = std::accumulate(failed.begin(), failed.end(), 0);
  return stretch;
}

}  // namespace

ATTACK(Promises) {
  const int count = arena.Scale(4096, 512), players = arena.Scale(50, 10);
  const auto length = arena.Scale(40, 6) * 1s;
  for (const int addresses : {16, count}) {
    ServerProcess server(arena.NewDatabase(), "0");
    const int port = std::stoi(server.Port());
    // What the machine and the store give without the attack, for comparison.
    const Stretch quiet = Measure(port, players, Clock::now() + length / 4);
    Promisers promisers(port, count, addresses);
    // Measured once they are all there; those dropped come back while it goes on.
    std::this_thread::sleep_for(1s);
    const Stretch beside = Measure(port, players, Clock::now() + length);

    const std::string promising = fmt::format("beside {} connections from {} addresses that promise 8 MiB", count, addresses);
    arena.JudgeAtMost(fmt::format("a probe {}, 99th percentile", promising), beside.probes.Percentile(99),
                      arena.LatencyBound(100), "ms");
    arena.JudgeAtMost(fmt::format("probes turned away or unanswered, of {}", beside.probes.Count()), beside.probesFailed, 0, "");
    arena.JudgeAtMost(fmt::format("a player's write and read {}, 99th percentile", promising), beside.writes.Percentile(99),
                      arena.LatencyBound(100), "ms");
    arena.JudgeAtMost(fmt::format("players' batches turned away or unanswered, of {}", beside.writes.Count()),
                      beside.writesFailed, 0, "");
    arena.JudgeAtLeast("with no promise beside them: a probe, 99th percentile", quiet.probes.Percentile(99), 0, "ms");
    arena.JudgeAtLeast("with no promise beside them: a player's write and read, 99th percentile", quiet.writes.Percentile(99), 0,
                       "ms");
    arena.JudgeAtMost("quiet probes and batches turned away or unanswered", quiet.probesFailed + quiet.writesFailed, 0, "");
    arena.JudgeAtMost("the server's peak memory", PeakMebibytes(server.Pid()), 1024, "MiB");
    if (!arena.Whole()) continue;
    // A byte every 5 s falls behind at once: each is dropped once the time that a head has is up, and seen a round later.
    arena.JudgeAtLeast("promises dropped", promisers.Dropped(), count, "");
    arena.JudgeAtMost("the longest that a promise was held", promisers.LongestHeld(), 10 + 5 + 1, "s");
  }
}

}  // namespace grimvale::attack
