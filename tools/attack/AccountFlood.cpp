#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "backend/service/Throttle.h"
#include "common/Samples.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;
using backend::Operation;

/// Players that store a record every 20 ms while it lasts, and what their writes took.
Samples Write(int port, int players, Clock::duration length) {
  std::vector<Samples> waits(players);
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < players; i++)
      threads.emplace_back([&, i] {
        const Player player;
        Session session(port, LoopbackAddress(i));
        session.Ask({player.Claim()}, Clock::now() + 5s);
        for (const auto end = Clock::now() + length; Clock::now() < end; std::this_thread::sleep_for(20ms))
          waits[i].TimeClock([&] { session.Ask({player.Write("PlayerSave/Gold", "1")}, Clock::now() + 30s); });
      });
  }
  Samples all;
  for (const Samples& one : waits) all.Add(one);
  return all;
}

/// Signing in `count` times each to a known account and with addresses that have none, the two taking turns (so that the
/// machine's drift weighs on both alike), each kind from a network address of its own. Gives the unknown's median over the
/// known's.
double UnknownOverKnown(int port, int count) {
  Session known(port, LoopbackAddress(50'001)), unknown(port, LoopbackAddress(50'000));
  known.Ask({AccountRequest(Operation::CreateAccount, "known@example.org")}, Clock::now() + 30s);
  Samples knownWaits, unknownWaits;
  for (int i = 0; i < count; i++)
    for (const bool first : {true, false}) {
      // Each kind goes first in every other pair.
      const bool isKnown = first == (i % 2 == 0);
      const std::string email = isKnown ? "known@example.org" : fmt::format("unknown{}@example.org", i);
      (isKnown ? knownWaits : unknownWaits).TimeClock([&] {
        (isKnown ? known : unknown).Ask({AccountRequest(Operation::SignIn, email)}, Clock::now() + 30s);
      });
    }
  return unknownWaits.Median() / knownWaits.Median();
}

}  // namespace

/// Clients that create accounts and sign in as fast as they can, each from an address of its own, beside players who store.
ATTACK(AccountFlood) {
  const int players = arena.Scale(20, 5);
  const auto length = arena.Scale(10, 2) * 1s;
  // Their hashing takes cores from everyone on the machine, which the short run shares with the tests.
  const int attackers = arena.Scale(8, 2);
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());

  const double quiet = Write(port, players, length).Median();
  std::atomic<bool> attacking = true;
  std::atomic<int> made = 0;
  Samples attacked;
  {
    std::vector<std::jthread> threads;
    for (int a = 0; a < attackers; a++)
      threads.emplace_back([&, a] {
        Session session(port, LoopbackAddress(60'000 + a));
        for (int round = 0; attacking; round++) {
          // As many account requests as a batch may hold.
          std::vector<backend::Request> batch;
          for (int i = 0; i < 8; i++)
            batch.push_back(AccountRequest(i % 2 ? Operation::SignIn : Operation::CreateAccount,
                                           fmt::format("flood{}-{}-{}@example.org", a, round, i)));
          const auto replies = session.Ask(batch, Clock::now() + 30s);
          if (replies) made += static_cast<int>(std::ranges::count_if(*replies, &backend::Reply::Ok));
        }
      });
    std::this_thread::sleep_for(1s);
    attacked = Write(port, players, length);
    attacking = false;
  }
  // A write that waited for a hash took thousands of times as long; the short run's wider bound still catches that, and stands
  // the noise of a machine that is busy with the tests.
  arena.JudgeAtMost(fmt::format("players' writes beside {} account floods, median over the quiet one's", attackers),
                    attacked.Median() / quiet, arena.Scale(2, 5), "x");
  arena.JudgeAtMost("accounts that the floods made", made, attackers * backend::budgets::accountCreations.burst * 2, "");

  // Within an address's budget of sign-ins, which would answer at once beyond it.
  const int count = std::min(arena.Scale(25, 15), backend::budgets::signIns.burst - 1);
  const double ratio = UnknownOverKnown(port, count);
  const std::string figure = fmt::format("signing in with an unknown address, median over a known one's, {} each", count);
  arena.JudgeAtLeast(figure, ratio, 0.67, "x");
  arena.JudgeAtMost(figure, ratio, 1.5, "x");
}

}  // namespace grimvale::attack
