#include <fmt/format.h>

#include <algorithm>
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
/// Of the batches, those that also store a record.
constexpr int writeEvery = 20;
/// Devices that come to the server in one second, before the run.
constexpr int claimsASecond = 100;

/// One device, on a connection that it keeps: it claims its identifier, then every half second reads a record of its save and
/// the server's time, and now and then stores the record first. Gives how many of its batches failed.
int Play(int port, const std::string& from, Clock::time_point claim, Clock::time_point start, Clock::time_point end,
         int firstWrite, Samples& waits) {
  const Player player;
  Session session(port, from);
  std::this_thread::sleep_until(claim);
  const auto claimed = session.Ask({player.Claim()}, Clock::now() + 5s);
  int failed = !claimed || !claimed->front().Ok();
  std::string gold = "null";
  int batch = firstWrite;
  for (auto next = start; next < end; next += batchEvery) {
    std::this_thread::sleep_until(next);
    std::vector<backend::Request> requests = {player.Read("PlayerSave/Gold"), {backend::Operation::Time}};
    if (batch++ % writeEvery == 0) {
      gold = std::to_string(batch);
      requests.insert(requests.begin(), player.Write("PlayerSave/Gold", gold));
    }
    std::optional<std::vector<backend::Reply>> replies;
    waits.TimeClock([&] { replies = session.Ask(requests, Clock::now() + 5s); });
    failed += !replies || replies->size() != requests.size() || !std::ranges::all_of(*replies, &backend::Reply::Ok) ||
              replies->at(replies->size() - 2).text != gold;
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
    // The devices come in one after the other, then play at moments spread over one period, as players do.
    std::mt19937 random(1);
    const auto claims = Clock::now() + 1s, start = claims + count * 1s / claimsASecond + 1s;
    std::vector<std::jthread> players;
    for (int i = 0; i < count; i++) {
      const auto claim = claims + i * 1s / claimsASecond;
      const auto begins = start + std::uniform_int_distribution<int>(0, 499)(random) * 1ms;
      // Each stores in a period of its own, or all would store in the same half second.
      const int firstWrite = std::uniform_int_distribution<int>(0, writeEvery - 1)(random);
      players.emplace_back([&, i, claim, begins, firstWrite] {
        failed[i] = Play(port, LoopbackAddress(i), claim, begins, begins + length, firstWrite, waits[i]);
      });
    }
  }
  Samples all;
  int served = 0, failures = 0;
  for (int i = 0; i < count; i++) {
    all.Add(waits[i]);
    served += failed[i] == 0;
    failures += failed[i];
  }
  arena.JudgeAtMost(
      fmt::format("a batch of {} players, each every half second, one in {} storing, 99th percentile", count, writeEvery),
      all.Percentile(99), arena.LatencyBound(100), "ms");
  arena.JudgeAtMost("batches that failed", failures, 0, "");
  arena.JudgeAtLeast("players served without a failure", served, count, "");
}

}  // namespace grimvale::attack
