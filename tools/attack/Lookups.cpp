#include <fmt/format.h>

#include <algorithm>

#include "attack/Attack.h"
#include "attack/Bystander.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

namespace {

bool All(const std::optional<std::vector<backend::Reply>>& replies, backend::Status status) {
  return replies && std::ranges::all_of(*replies, [status](const backend::Reply& reply) { return reply.status == status; });
}

/// Fills a player's tree nearly to its room with rows: each object is spread over a row for each member by a write into it, in
/// batches of nearly as many rows as one may put. Gives whether each was taken.
bool FillWithRows(Session& session, const Player& player, int objects, int members) {
  bool taken = true;
  for (int i = 0; i < objects; i++) {
    const std::string name = fmt::format("Many/{}", i);
    taken &= All(session.Ask({player.Write(name, ObjectOf(members)), player.Write(name + "/0", "1")}, Clock::now() + 30s),
                 backend::Status::Ok);
  }
  return taken;
}

}  // namespace

/// Batches whose every request makes the server look much up in its store: writes that it refuses, aimed at a node of many
/// rows, whose room it would count each time; reads of the deepest paths that a tree may hold, whose every ancestor it looks
/// for; a small write into each of many full trees, whose room it counts; and deletions of what a large record lacks.
ATTACK(Lookups) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  // As many identities as one address may make at once.
  const std::vector<Player> players(arena.Scale(20, 5));
  const Player& player = players.front();
  Session session(port);
  // Full, so that a few of them hold more than one batch may count.
  const int objects = 5, members = 15'000;
  bool filled = true;
  for (const Player& each : players) {
    session.Ask({each.Claim()}, Clock::now() + 5s);
    filled &= FillWithRows(session, each, objects, members);
  }
  arena.JudgeAtLeast(fmt::format("{} saves of {} rows each", players.size(), objects * members), filled, 1, "");

  Bystander bystander(port);
  const int requests = arena.Scale(4096, 1024);
  const auto malformed = session.Ask(std::vector(requests, player.Write("Many", "{")), Clock::now() + 120s);
  arena.JudgeAtLeast(fmt::format("{} malformed writes at a node of {} rows, each refused", requests, objects * members),
                     All(malformed, backend::Status::Refused), 1, "");

  // 32 names, the most that a node may lie below the root, in about as many bytes as a path may hold.
  std::string deepest = fmt::format("users/{}", player.identifier);
  const size_t length = (1000 - deepest.size()) / 30;
  for (int i = 0; i < 30; i++) deepest += '/' + std::string(length - 1, 'n');
  backend::Request deep = player.Read("");
  deep.address.path = deepest;
  const auto read = session.Ask(std::vector(requests, deep), Clock::now() + 120s);
  deep.address.path += "/n";
  const auto deeper = session.Ask({deep}, Clock::now() + 5s);
  arena.JudgeAtLeast(fmt::format("{} reads of a path of 32 names answered; one of 33 refused", requests),
                     All(read, backend::Status::Ok) && All(deeper, backend::Status::Refused), 1, "");

  std::vector<backend::Request> small;
  for (const Player& each : players) small.push_back(each.Write("Gold", "7"));
  const auto together = session.Post(small, Clock::now() + 60s);
  bool alone = true;
  for (const backend::Request& write : small) alone &= All(session.Ask({write}, Clock::now() + 30s), backend::Status::Ok);
  arena.JudgeAtLeast("a small write into each of them in one batch refused whole; each alone taken",
                     together && together->status == backend::wire::tooMuchAskedStatus && alone, 1, "");

  // A deletion of a member that a large stored record lacks reads and parses all of the record to find that.
  const Player holder;
  Session aside(port, LoopbackAddress(90'000));
  const auto record =
      aside.Ask({holder.Claim(), holder.Write("PlayerSave/Player", fmt::format(R"({{"playerName":"x","notes":"{}"}})",
                                                                               std::string(backend::maxTreeBytes - 4096, 'n')))},
                Clock::now() + 30s);
  std::vector<backend::Request> deletions;
  for (int i = 0; i < requests; i++) {
    backend::Request deletion = holder.Write(fmt::format("PlayerSave/Player/none{}", i), "");
    deletion.operation = backend::Operation::Delete;
    deletions.push_back(std::move(deletion));
  }
  const auto deleted = aside.Post(deletions, Clock::now() + 120s);
  arena.JudgeAtLeast(fmt::format("{} deletions of members that a record of 4 MiB lacks, in one batch, refused whole", requests),
                     All(record, backend::Status::Ok) && deleted && deleted->status == backend::wire::tooMuchAskedStatus, 1, "");

  const double longest = bystander.Stop();
  arena.JudgeAtMost("another player's request meanwhile, longest", longest, arena.LatencyBound(500), "ms");
  arena.JudgeAtMost("another player's requests unanswered", bystander.unanswered, 0, "");
}

}  // namespace grimvale::attack
