#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "attack/MailSink.h"
#include "backend/service/Throttle.h"
#include "common/Samples.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;
using backend::Operation;

/// As a distant mail server answers.
constexpr auto mailDelay = 500ms;
/// A player's sign-in must be answered within this beside any flood that keeps within its budgets.
constexpr double signInBound = 2000;

std::string PlayerEmail(int player) { return fmt::format("player{}@example.org", player); }
std::string PlayerAddress(int player) { return LoopbackAddress(80'000 + player); }

/// Each player makes an account from an address of its own.
void MakePlayers(int port, int players) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < players; i++)
    threads.emplace_back([=] {
      Session(port, PlayerAddress(i)).Ask({AccountRequest(Operation::CreateAccount, PlayerEmail(i))}, Clock::now() + 30s);
    });
}

/// Each address's requests go out at once, in batches of as many account requests as one may hold, each on a connection of
/// its own, and wait for their answers until `end`. The threads end with the attack.
std::vector<std::jthread> Flood(int port, int addresses, int perAddress, Clock::time_point end,
                                std::function<backend::Request(int address, int request)> make) {
  constexpr int perBatch = 8;
  std::vector<std::jthread> threads;
  for (int a = 0; a < addresses; a++)
    for (int first = 0; first < perAddress; first += perBatch)
      threads.emplace_back([=] {
        std::vector<backend::Request> batch;
        for (int i = first; i < std::min(first + perBatch, perAddress); i++) batch.push_back(make(a, i));
        Session(port, LoopbackAddress(60'000 + a)).Ask(batch, end);
      });
  return threads;
}

/// Players who sign in one after another, a second apart, each once from an address of its own, while a flood goes on.
/// Gives the longest wait, in ms.
double LongestSignIn(int port, int players, int& failed) {
  Samples waits;
  for (int i = 0; i < players; i++, std::this_thread::sleep_for(1s))
    waits.TimeClock([&] {
      const auto replies =
          Session(port, PlayerAddress(i)).Ask({AccountRequest(Operation::SignIn, PlayerEmail(i))}, Clock::now() + 30s);
      failed += !replies || !replies->front().Ok();
    });
  return waits.Percentile(100);
}

void JudgeSignIns(Arena& arena, const std::string& flood, double longest, int failed, int players) {
  arena.JudgeAtMost(fmt::format("the longest sign-in of {} players, one a second, beside {}", players, flood), longest,
                    signInBound, "ms");
  arena.JudgeAtMost("of those sign-ins, failed or unanswered", failed, 0, "");
}

/// Makes accounts "{prefix}{i}@example.org", a batch of at most 8 from each address beginning at `firstAddress`.
void MakeAccounts(int port, const std::string& prefix, int count, int firstAddress) {
  std::vector<std::jthread> threads;
  for (int first = 0; first < count; first += 8)
    threads.emplace_back([=] {
      std::vector<backend::Request> batch;
      for (int i = first; i < std::min(first + 8, count); i++)
        batch.push_back(AccountRequest(Operation::CreateAccount, fmt::format("{}{}@example.org", prefix, i)));
      Session(port, LoopbackAddress(firstAddress + first / 8)).Ask(batch, Clock::now() + 60s);
    });
}

/// The median answer to a reset of an address that has an account, and of one that has none, in ms, the two taking turns,
/// each pair from an address of its own.
std::pair<double, double> ResetAnswers(int port, int pairs) {
  MakeAccounts(port, "known", pairs, 71'000);
  Samples known, unknown;
  for (int i = 0; i < pairs; i++) {
    Session session(port, LoopbackAddress(72'000 + i));
    for (const bool first : {true, false}) {
      const bool isKnown = first == (i % 2 == 0);
      const std::string email = fmt::format("{}{}@example.org", isKnown ? "known" : "unknown", i);
      (isKnown ? known : unknown).TimeClock([&] {
        session.Ask({AccountRequest(Operation::SendPasswordReset, email, "")}, Clock::now() + 30s);
      });
    }
  }
  return {known.Median(), unknown.Median()};
}

}  // namespace

/// Addresses that each spend all of their budget of sign-ins at once, every one a password to check, beside a player who signs
/// in: the hashing is shared by network, so he waits for a hash or two, not for all of theirs.
ATTACK(CostlySignIns) {
  const int addresses = arena.Scale(64, 8), players = arena.Scale(10, 3);
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  MakePlayers(port, players);

  const auto end = Clock::now() + arena.Scale(12, 4) * 1s;
  const int budget = backend::budgets::signIns.burst;
  const auto flood = Flood(port, addresses, budget, end, [](int address, int request) {
    return AccountRequest(Operation::SignIn, fmt::format("nobody{}-{}@example.org", address, request));
  });
  std::this_thread::sleep_for(1s);
  int failed = 0;
  const double longest = LongestSignIn(port, players, failed);
  JudgeSignIns(arena, fmt::format("{} addresses that each ask for {} sign-ins at once", addresses, budget), longest, failed,
               players);

  // What waits for a hasher is refused by a stop, which thus need not wait for the whole flood to be hashed.
  const auto stopped = Clock::now();
  const int status = server.Stop(SIGTERM, 60s);
  arena.JudgeAtMost("a stop while the flood's hashes wait, seconds",
                    std::chrono::duration<double>(Clock::now() - stopped).count(), 11, "s");
  arena.JudgeAtMost("its exit status", std::abs(status), 0, "");
}

/// Addresses that each spend all of their budget of resets on accounts of their own, beside a player who signs in and asks
/// for his own reset mail; then, with their mails still waiting, resets answer at once and alike for any address.
ATTACK(CostlyResets) {
  const int players = arena.Scale(8, 3);
  MailSink sink(std::chrono::duration_cast<std::chrono::milliseconds>(mailDelay));
  ServerProcess server(arena.NewDatabase(), "0",
                       {"--smtp", sink.Url(), "--mail-from", "keeper@example.org", "--public-url", "http://127.0.0.1"});
  const int port = std::stoi(server.Port());
  MakePlayers(port, players);

  // Two mails for each account, as many as an address may ask for at once, and again as many beyond that.
  const int addresses = arena.Scale(64, 8), budget = backend::budgets::passwordResets.burst, accounts = budget / 2;
  for (int a = 0; a < addresses; a++) MakeAccounts(port, fmt::format("own{}-", a), accounts, 60'000 + a);
  {
    const auto end = Clock::now() + arena.Scale(12, 5) * 1s;
    const auto flood = Flood(port, addresses, 2 * budget, end, [=](int address, int request) {
      return AccountRequest(Operation::SendPasswordReset, fmt::format("own{}-{}@example.org", address, request % accounts), "");
    });
    std::this_thread::sleep_for(1s);

    const auto asked = Clock::now();
    Session(port, PlayerAddress(0)).Ask({AccountRequest(Operation::SendPasswordReset, PlayerEmail(0), "")}, end);
    int failed = 0;
    const double longest = LongestSignIn(port, players, failed);
    JudgeSignIns(arena, fmt::format("{} addresses that each ask for {} resets of their own accounts", addresses, 2 * budget),
                 longest, failed, players);
    while (!sink.Arrival(PlayerEmail(0)) && Clock::now() < end) std::this_thread::sleep_for(10ms);
    const auto arrived = sink.Arrival(PlayerEmail(0));
    const double took = std::chrono::duration<double>((arrived ? *arrived : end) - asked).count();
    arena.JudgeAtMost("the player's own reset mail reached the mail server after", took, 5, "s");
    arena.JudgeAtLeast("mails of the flood that reached it meanwhile", sink.Mails() - 1, 1, "");
  }

  const int pairs = arena.Scale(25, 10);
  const auto [known, unknown] = ResetAnswers(port, pairs);
  const double bound = arena.LatencyBound(100);
  const std::string mail = fmt::format("mail server that answers in {} ms", mailDelay.count());
  arena.JudgeAtMost(fmt::format("a reset of an address with an account, median of {}, with a {}", pairs, mail), known, bound,
                    "ms");
  arena.JudgeAtMost(fmt::format("a reset of an address without one, median of {}", pairs), unknown, bound, "ms");
  arena.JudgeAtMost("the two medians apart", std::abs(known - unknown), arena.Scale(20, 100), "ms");
}

}  // namespace grimvale::attack
