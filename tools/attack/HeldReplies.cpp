#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "attack/Leaderboards.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

/// What the kernel holds for the answers that the server on a port is sending, connections that it has closed included, in MiB.
double SendQueueMebibytes(int port) {
  const std::unique_ptr<FILE, decltype(&pclose)> listing(popen(fmt::format("ss -tmnH 'sport = :{}'", port).c_str(), "r"), pclose);
  if (!listing) return -1;
  std::string text;
  for (char line[4096]; fgets(line, sizeof line, listing.get());) text += line;
  double bytes = 0;
  // Each socket's memory reads "skmem:(r0,rb131072,t0,tb262144,f0,w0,o0,...)": w is what waits to be sent or acknowledged.
  for (size_t at = 0; (at = text.find(",w", at)) != text.npos; at += 2) bytes += std::strtod(text.c_str() + at + 2, nullptr);
  return bytes / (1 << 20);
}

/// Clients of so many networks that each keep as many answers as their share holds unsent: large ones, and then small ones to
/// fill what is kept for players. Each reads nothing, keeps its receive buffer small, and asks again as soon as the server
/// drops a connection.
class Holders {
 public:
  Holders(int port, int networks, const Player& player)
      : holding([this, port, networks, &player](const std::stop_token& stop) {
          const std::string large = BatchMessage(
              {{.operation = backend::Operation::Read, .address = {"leaderboard", "CurrentInfo"}, .credential = player.secret}});
          const std::string small = BatchMessage({{.operation = backend::Operation::ReadPage,
                                                   .address = {"leaderboard", "CurrentInfo"},
                                                   .credential = player.secret}});
          std::vector<Connection> held;
          std::vector<const std::string*> asked;
          for (int network = 0; network < networks; network++) {
            for (int i = 0; i < 40; i++) {
              const std::string& ask = i < 6 ? large : small;
              held.emplace_back(port, LoopbackAddress(7000 + network), 4096).Send(ask);
              asked.push_back(&ask);
            }
          }
          while (!stop.stop_requested()) {
            std::this_thread::sleep_for(200ms);
            for (size_t i = 0; i < held.size(); i++) {
              if (!held[i].Dropped()) continue;
              held[i] = Connection(port, LoopbackAddress(7000 + static_cast<int>(i) / 40), 4096);
              held[i].Send(*asked[i]);
              renewed++;
            }
          }
        }) {}

  std::atomic<int> renewed = 0;
  std::jthread holding;
};

}  // namespace

/// Clients of a few networks hold as many unread answers as the server lets them, while players start the game on a
/// leaderboard too large for the room that is kept for small answers, were it read whole. Then many clients each leave an
/// answer of a megabyte unread, and the kernel's memory for them is measured.
ATTACK(HeldReplies) {
  const std::string database = arena.NewDatabase();
  const int entries = arena.Scale(100'000, 20'000);
  PutEntries(database, "CurrentInfo", entries);
  ServerProcess server(database, "0");
  const int port = std::stoi(server.Port());
  const Player attacker;
  Session(port, LoopbackAddress(6999)).Ask({attacker.Claim()}, Clock::now() + 5s);

  for (const int networks : arena.Whole() ? std::vector{4, 16} : std::vector{4}) {
    const Holders holders(port, networks, attacker);
    std::this_thread::sleep_for(3s);
    const int starts = arena.Scale(33, 8);
    int answered = 0;
    double longest = 0;
    for (int i = 0; i < starts; i++) {
      const Player player;
      Session session(port, LoopbackAddress(8000 + networks * 100 + i));
      if (!session.Ask({player.Claim()}, Clock::now() + 60s)) continue;
      const StartReads reads = ReadLikeAStart(session, player);
      answered += reads.answered && reads.currentEntries >= entries;
      longest = std::max(longest, reads.namesMs + reads.currentMs + reads.previousMs);
    }
    arena.JudgeAtLeast(fmt::format("starts answered with {} entries beside {} networks holding answers unread, of {}", entries,
                                   networks, starts),
                       answered, starts, "");
    // The attackers' reads of the whole leaderboard take their turns at the store too.
    arena.JudgeAtMost(fmt::format("the slowest start's leaderboard reads meanwhile, {} networks", networks), longest, 30'000,
                      "ms");
  }

  // Answers of a megabyte, each left unread by a client of its own.
  const Player reader;
  Session session(port, LoopbackAddress(6998));
  session.Ask({reader.Claim()}, Clock::now() + 5s);
  session.Ask({reader.Write("Large", fmt::format(R"("{}")", std::string(1 << 20, 'x')))}, Clock::now() + 30s);
  std::vector<Connection> readers;
  const std::string ask = BatchMessage({reader.Read("Large")});
  for (int i = 0; i < arena.Scale(200, 50); i++) readers.emplace_back(port, LoopbackAddress(9000 + i), 4096).Send(ask);
  std::this_thread::sleep_for(3s);
  const double held = SendQueueMebibytes(port);
  std::this_thread::sleep_for(12s);
  const double after = SendQueueMebibytes(port);
  // The kernel counts each connection's buffer twice over, and a little for its own.
  arena.JudgeAtMost(fmt::format("the kernel's memory for {} answers of 1 MiB left unread", readers.size()), held,
                    readers.size() * 0.3, "MiB");
  arena.JudgeAtMost("the same, 15 s later", after, 1, "MiB");
  readers.clear();

  // An answer must be read at 16 KiB a second after its first 10 s; this one would take two minutes.
  if (arena.Whole()) {
    session.Ask({reader.Write("Medium", fmt::format(R"("{}")", std::string(256 << 10, 'x')))}, Clock::now() + 30s);
    Connection slow(port, LoopbackAddress(6997), 4096);
    slow.Send(BatchMessage({reader.Read("Medium")}));
    const auto start = Clock::now();
    while (Clock::now() < start + 60s && slow.Drain(2048, Clock::now() + 1s)) std::this_thread::sleep_for(1s);
    arena.JudgeAtMost("an answer of 256 KiB read at 2 KiB a second is dropped after",
                      std::chrono::duration<double>(Clock::now() - start).count(), 30, "s");
  }
  RemoveEntries(database, "CurrentInfo");
}

}  // namespace grimvale::attack
