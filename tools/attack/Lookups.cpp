#include <fmt/format.h>

#include <algorithm>

#include "attack/Attack.h"
#include "attack/Bystander.h"
#include "attack/Connection.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

namespace {

bool All(const std::optional<std::vector<backend::Reply>>& replies, backend::Status status) {
  return replies && std::ranges::all_of(*replies, [status](const backend::Reply& reply) { return reply.status == status; });
}

}  // namespace

/// Batches of a few megabytes whose every request makes the server look much up in its store: writes that it refuses, aimed
/// at a node of many rows, whose room it would count each time, and reads of the deepest paths that a tree may hold, whose
/// every ancestor it looks for.
ATTACK(Lookups) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  const Player player;
  Session session(port);
  session.Ask({player.Claim()}, Clock::now() + 5s);
  // Each object is spread over a row for each member by a write into it, nearly as many as one batch may put.
  const int objects = arena.Scale(5, 2), members = 15'000;
  int spread = 0;
  for (int i = 0; i < objects; i++) {
    const std::string name = fmt::format("Many/{}", i);
    spread += All(session.Ask({player.Write(name, ObjectOf(members)), player.Write(name + "/0", "1")}, Clock::now() + 30s),
                  backend::Status::Ok);
  }
  arena.JudgeAtLeast(fmt::format("objects of {} members spread over rows", members), spread, objects, "");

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

  const double longest = bystander.Stop();
  arena.JudgeAtMost("another player's request meanwhile, longest", longest, arena.LatencyBound(500), "ms");
  arena.JudgeAtMost("another player's requests unanswered", bystander.unanswered, 0, "");
}

}  // namespace grimvale::attack
