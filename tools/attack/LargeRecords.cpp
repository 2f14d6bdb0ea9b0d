#include <fmt/format.h>

#include "attack/Attack.h"
#include "attack/Bystander.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

/// Requests of a few bytes that make the server read a whole large record: other players' profiles of it, and writes into an
/// object of many members, beside objects as large as the room takes written over and over.
ATTACK(LargeRecords) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  const Player owner, other, writer;
  Session session(port);
  session.Ask({owner.Claim(), other.Claim(), writer.Claim()}, Clock::now() + 5s);
  // Anyone may see the name of a player who has scored.
  const std::string notes(backend::maxTreeBytes - 4096, 'n');
  const backend::Request entry{.operation = backend::Operation::Write,
                               .address = {"leaderboard", "CurrentInfo/" + owner.identifier},
                               .json = R"("1:1")",
                               .credential = owner.secret};
  const auto made = session.Ask(
      {owner.Write("PlayerSave/Player", fmt::format(R"({{"playerName":"x","notes":"{}"}})", notes)), entry}, Clock::now() + 30s);
  arena.JudgeAtLeast("a record as large as the room, with an entry", made && made->at(0).Ok() && made->at(1).Ok(), 1, "");

  Bystander bystander(port);
  backend::Request profile = other.Read("");
  profile.address.path = fmt::format("users/{}/PlayerSave/", owner.identifier);
  const int profiles = arena.Scale(4096, 256);
  const auto asked = session.Post(std::vector(profiles, profile), Clock::now() + 60s);
  arena.JudgeAtLeast(fmt::format("{} profiles of it in one batch are refused whole", profiles),
                     asked && asked->status == backend::wire::tooMuchAskedStatus, 1, "");

  // Each of its members would become a row of its own.
  const int members = arena.Scale(200'000, 40'000);
  const auto written = session.Ask({writer.Write("Many", ObjectOf(members))}, Clock::now() + 30s);
  const auto into = session.Post({writer.Write("Many/1", "2")}, Clock::now() + 60s);
  arena.JudgeAtLeast(fmt::format("a write into an object of {} members is refused whole", members),
                     written && written->at(0).Ok() && into && into->status == backend::wire::tooMuchAskedStatus, 1, "");

  const std::string largest = ObjectOf(arena.Scale(400'000, 100'000));
  int landed = 0;
  for (int i = 0; i < arena.Scale(5, 2); i++) {
    const auto replies = session.Ask({writer.Write("Many", largest)}, Clock::now() + 30s);
    landed += replies && replies->at(0).Ok();
  }
  arena.JudgeAtLeast("objects of many members written over and over", landed, arena.Scale(5, 2), "");

  const double longest = bystander.Stop();
  arena.JudgeAtMost("the server's peak memory", PeakMebibytes(server.Pid()), 1024, "MiB");
  arena.JudgeAtMost("another player's request meanwhile, longest", longest, arena.LatencyBound(500), "ms");
  arena.JudgeAtMost("another player's requests unanswered", bystander.unanswered, 0, "");
}

}  // namespace grimvale::attack
