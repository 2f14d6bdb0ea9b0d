#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

backend::Request EntryOf(const Player& player, std::string entry) {
  return {.operation = backend::Operation::Write,
          .address = {"leaderboard", "CurrentInfo/" + player.identifier},
          .json = std::move(entry),
          .credential = player.secret};
}

}  // namespace

/// One address that claims new identifiers and gives each a top entry, in batches, as fast as the server answers.
ATTACK(FreeIdentities) {
  const int pairs = arena.Scale(5000, 500);
  constexpr int pairsABatch = 250;
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());

  Session attacker(port, LoopbackAddress(70'000));
  int failed = 0;
  for (int sent = 0; sent < pairs; sent += pairsABatch) {
    std::vector<backend::Request> batch;
    for (int i = 0; i < pairsABatch; i++) {
      const Player player;
      batch.push_back(player.Claim());
      batch.push_back(EntryOf(player, R"("2147483647:0")"));
    }
    failed += !attacker.Ask(batch, Clock::now() + 30s).has_value();
  }

  // An honest player from elsewhere still scores what it says.
  const Player honest;
  Session session(port, LoopbackAddress(70'001));
  session.Ask({honest.Claim(), EntryOf(honest, R"("7:1700000000000")")}, Clock::now() + 30s);
  const auto board = session.Ask(
      {{.operation = backend::Operation::Read, .address = {"leaderboard", "CurrentInfo"}, .credential = honest.secret}},
      Clock::now() + 30s);
  const auto entries = board ? nlohmann::json::parse(board->at(0).text) : nlohmann::json::object();
  const bool scored = entries.value(honest.identifier, "") == "7:1700000000000";

  arena.JudgeAtMost(fmt::format("entries that {} claim-and-entry pairs from one address added", pairs),
                    static_cast<double>(entries.size()) - scored, 300, "");
  arena.JudgeAtLeast("an honest player's entry, stored as it was sent", scored, 1, "");
  arena.JudgeAtMost("the attacker's batches that went unanswered", failed, 0, "");
}

}  // namespace grimvale::attack
