#include <fmt/format.h>

#include <random>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "common/Samples.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

constexpr auto batchEvery = 500ms;

/// One device: it claims its identifier, then stores and reads back a record every half second on a connection that it keeps.
/// Gives how many of its batches failed.
int Play(int port, const std::string& from, Clock::time_point start, Clock::time_point end, Samples& waits) {
  const Player player;
  Session session(port, from);
  int failed = !session.Ask({player.Claim()}, Clock::now() + 5s).has_value();
  for (auto next = start; next < end; next += batchEvery) {
    std::this_thread::sleep_until(next);
    const std::string gold = std::to_string(next.time_since_epoch().count() % 100000);
    std::optional<std::vector<backend::Reply>> replies;
    waits.TimeClock([&] {
      replies = session.Ask({player.Write("PlayerSave/Gold", gold), player.Read("PlayerSave/Gold")}, Clock::now() + 5s);
    });
    failed += !replies || replies->size() != 2 || !replies->at(0).Ok() || replies->at(1).text != gold;
  }
  return failed;
}

}  // namespace

ATTACK(Players) {
  const int count = arena.Scale(1000, 100);
  const auto length = arena.Scale(20, 4) * 1s;
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());

  std::vector<Samples> waits(count);
  std::vector<int> failed(count);
  {
    // The players start spread over one period, as players do.
    std::mt19937 random(1);
    const auto start = Clock::now() + 2s;
    std::vector<std::jthread> players;
    for (int i = 0; i < count; i++) {
      const auto begins = start + std::uniform_int_distribution<int>(0, 499)(random) * 1ms;
      players.emplace_back([&, i, begins] { failed[i] = Play(port, LoopbackAddress(i), begins, begins + length, waits[i]); });
    }
  }
  Samples all;
  int served = 0, failures = 0;
  for (int i = 0; i < count; i++) {
    all.Add(waits[i]);
    served += failed[i] == 0;
    failures += failed[i];
  }
  arena.JudgeAtMost(fmt::format("a batch of {} players, each every half second, 99th percentile", count), all.Percentile(99),
                    arena.LatencyBound(100), "ms");
  arena.JudgeAtMost("batches that failed", failures, 0, "");
  arena.JudgeAtLeast("players served without a failure", served, count, "");
}

}  // namespace grimvale::attack
