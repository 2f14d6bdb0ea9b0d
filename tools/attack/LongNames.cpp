#include <fmt/format.h>

#include <cstdlib>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "backend/Secrets.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

/// A member name too long for a store's index, written into a player's record, and the writes that come after it.
ATTACK(LongNames) {
  ServerProcess server(arena.NewDatabase(), "0");
  const Player player;
  Session session(std::stoi(server.Port()), LoopbackAddress(80'000));
  session.Ask({player.Claim()}, Clock::now() + 5s);
  const auto ask = [&](backend::Request request) {
    const auto replies = session.Ask({std::move(request)}, Clock::now() + 30s);
    return replies ? replies->at(0).status : backend::Status::Unavailable;
  };
  // PostgreSQL compresses a key before it checks its length, so the name must not repeat itself.
  const std::string name = backend::RandomHex(1500);
  const bool refused = ask(player.Write("PlayerSave/Player", fmt::format(R"({{"{}":1}})", name))) == backend::Status::Refused;
  const int landed = (ask(player.Write("PlayerSave/Player/gold", "1")) == backend::Status::Ok) +
                     (ask(player.Write("PlayerSave/Player/level", "2")) == backend::Status::Ok);
  arena.JudgeAtLeast("a 3,000-byte member name, refused alone", refused, 1, "");
  arena.JudgeAtLeast("writes after it that landed", landed, 2, "");
}

/// PostgreSQL stops as in a crash and starts again, while the server is idle.
ATTACK(DatabaseRestart) {
  const char* restart = std::getenv("GRIMVALE_TEST_POSTGRES_RESTART");
  if (std::string_view(arena.StoreName()) != "PostgreSQL" || !restart) return;
  ServerProcess server(arena.NewDatabase(), "0");
  const Player player;
  Session session(std::stoi(server.Port()), LoopbackAddress(80'001));
  session.Ask({player.Claim()}, Clock::now() + 5s);
  const int restarts = arena.Scale(3, 1);
  int failed = 0;
  for (int i = 0; i < restarts; i++) {
    if (std::system(restart) != 0) throw std::runtime_error("PostgreSQL did not restart");
    std::this_thread::sleep_for(1s);
    const auto replies = session.Ask({player.Write("PlayerSave/Gold", std::to_string(i))}, Clock::now() + 30s);
    failed += !replies || !replies->at(0).Ok();
  }
  arena.JudgeAtMost(fmt::format("first requests that failed, of {} after a restart", restarts), failed, 0, "");
}

}  // namespace grimvale::attack
