#include <fmt/format.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

constexpr int firstWriter = 50'000, firstSigner = 60'000, firstPromiser = 70'000;

/// A player who stores a count, one write at a time, each once the last was acknowledged, until the server answers no more.
struct Writer {
  /// The last count that the server acknowledged, and what it said to the next: 503, or 0 for no answer.
  int acknowledged = 0;
  int lastStatus = 0;
  /// Answers that were neither a batch's replies nor 503.
  int odd = 0;

  void Run(int port, int number) {
    Session session(port, LoopbackAddress(firstWriter + number));
    if (!session.Ask({player.Claim()}, Clock::now() + 30s)) return;
    for (int count = 1;; count++) {
      const auto response = session.Post({player.Write("PlayerSave/Gold", std::to_string(count))}, Clock::now() + 30s);
      const auto replies = RepliesIn(response);
      if (!replies || !replies->front().Ok()) {
        lastStatus = response ? response->status : 0;
        odd += response && response->status != 503;
        return;
      }
      acknowledged = count;
    }
  }

  Player player;
};

/// Signs in with addresses that have no account, in batches of 8 from a new address each, so that the hashing workers have a
/// queue, until the server answers no more. Counts the answers given after `signalled`.
void SignIn(int port, int number, const std::atomic<bool>& signalled, std::atomic<int>& answeredAfter, std::atomic<int>& odd) {
  for (int round = 0;; round++) {
    std::vector<backend::Request> batch;
    for (int i = 0; i < 8; i++)
      batch.push_back({.operation = backend::Operation::SignIn,
                       .email = fmt::format("nobody{}.{}.{}@example.org", number, round, i),
                       .password = "not their password"});
    Session session(port, LoopbackAddress(firstSigner + number * 1000 + round));
    const bool before = signalled;
    const auto response = session.Post(batch, Clock::now() + 30s);
    if (!response) return;
    answeredAfter += !before;
    odd += response->status != 200 && response->status != 503;
  }
}

}  // namespace

ATTACK(Stop) {
  const int writers = arena.Scale(64, 16), signers = arena.Scale(16, 4), promisers = arena.Scale(200, 20);
  for (const int signal : {SIGTERM, SIGINT}) {
    const char* name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
    ServerProcess server(arena.NewDatabase(), "0");
    const int port = std::stoi(server.Port());
    std::vector<Writer> writing(writers);
    std::atomic<bool> signalled = false;
    std::atomic<int> signInsAnsweredAfter = 0, signInsOdd = 0;
    // Bodies that will never arrive whole, which the stop may close unanswered.
    std::vector<Connection> promises;
    for (int i = 0; i < promisers; i++) {
      promises.emplace_back(port, LoopbackAddress(firstPromiser + i))
          .Send(fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\n[", backend::wire::batchPath));
    }
    int status = 0;
    double seconds = 0;
    {
      std::vector<std::jthread> load;
      for (int i = 0; i < writers; i++) load.emplace_back([&, i] { writing[i].Run(port, i); });
      for (int i = 0; i < signers; i++)
        load.emplace_back([&, i] { SignIn(port, i, signalled, signInsAnsweredAfter, signInsOdd); });
      std::this_thread::sleep_for(2s);
      signalled = true;
      const auto sent = Clock::now();
      status = server.Stop(signal, 60s);
      seconds = std::chrono::duration<double>(Clock::now() - sent).count();
    }

    // What the store holds must be what each writer heard: its last acknowledged count, since the next was refused or
    // closed unanswered, and so must not have been done.
    server.Start();
    int lost = 0, doneUnanswered = 0, odd = 0, refused = 0, acknowledged = 0;
    Session reader(std::stoi(server.Port()), LoopbackAddress(firstWriter + writers));
    for (const Writer& writer : writing) {
      const auto replies = reader.Ask({writer.player.Read("PlayerSave/Gold")}, Clock::now() + 30s);
      const int stored =
          replies && replies->front().Ok() && replies->front().text != "null" ? std::stoi(replies->front().text) : 0;
      lost += stored < writer.acknowledged;
      doneUnanswered += stored > writer.acknowledged;
      odd += writer.odd;
      refused += writer.lastStatus == 503;
      acknowledged += writer.acknowledged;
    }
    arena.JudgeAtMost(fmt::format("the exit status after {} under load", name), status, 0, "");
    arena.JudgeAtMost(fmt::format("seconds until it exited, with {} bodies that never end", promisers), seconds, 11, "s");
    arena.JudgeAtLeast("writes acknowledged", acknowledged, writers, "");
    arena.JudgeAtMost("acknowledged writes lost; writes done but not answered", lost + doneUnanswered, 0, "");
    arena.JudgeAtMost("answers that were neither replies nor 503", odd + signInsOdd, 0, "");
    arena.JudgeAtLeast(fmt::format("of {} writers' last writes, those refused with 503 (the rest closed unanswered)", writers),
                       refused, 0, "");
    arena.JudgeAtLeast("batches of sign-ins answered after the signal", signInsAnsweredAfter, 0, "");
  }
}

}  // namespace grimvale::attack
