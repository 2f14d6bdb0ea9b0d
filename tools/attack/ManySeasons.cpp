#include <fmt/format.h>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "attack/Leaderboards.h"
#include "backend/http/Wire.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

/// A leaderboard of many seasons, far too large to send whole: a start finds the previous season by the names of the branches,
/// and reads both seasons' entries a page at a time.
ATTACK(ManySeasons) {
  const std::string database = arena.NewDatabase();
  const int total = arena.Scale(1'000'000, 100'000);
  // The running season holds a fifth, and each of eight closed ones a tenth; the newest of them is the previous season.
  std::vector<std::string> closed;
  for (int season = 0; season < 8; season++) closed.push_back(std::to_string(1'600'000'000'000 + season * 2'592'000'000LL));
  PutEntries(database, "CurrentInfo", total / 5);
  for (const std::string& season : closed) PutEntries(database, season, total / 10);
  ServerProcess server(database, "0");
  const int port = std::stoi(server.Port());
  const Player player;
  Session session(port);
  session.Ask({player.Claim()}, Clock::now() + 5s);

  // The short stretch's leaderboard fits in one answer.
  if (arena.Whole()) {
    const auto whole =
        session.Post({{.operation = backend::Operation::Read, .address = {"leaderboard", ""}, .credential = player.secret}},
                     Clock::now() + 60s);
    arena.JudgeAtLeast(fmt::format("reading the whole leaderboard of {} entries is refused", total),
                       whole && whole->status == backend::wire::tooMuchAskedStatus, 1, "");
  }
  const StartReads reads = ReadLikeAStart(session, player);
  arena.JudgeAtLeast("the previous season found by the names of the branches", reads.previous == std::stoll(closed.back()), 1,
                     "");
  arena.JudgeAtMost("listing the branches and reading the season's end", reads.namesMs, arena.LatencyBound(100), "ms");
  arena.JudgeAtLeast(fmt::format("the running season's entries read in pages, of {}", total / 5), reads.currentEntries, total / 5,
                     "");
  arena.JudgeAtMost("reading them", reads.currentMs, 20'000, "ms");
  arena.JudgeAtLeast(fmt::format("the previous season's entries read in pages, of {}", total / 10), reads.previousEntries,
                     total / 10, "");
  arena.JudgeAtMost("reading them", reads.previousMs, 20'000, "ms");

  RemoveEntries(database, "CurrentInfo");
  for (const std::string& season : closed) RemoveEntries(database, season);
}

}  // namespace grimvale::attack
