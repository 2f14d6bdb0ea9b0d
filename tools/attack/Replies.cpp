#include <fmt/format.h>

#include <thread>

#include "attack/Attack.h"
#include "attack/Bystander.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {

using namespace std::chrono_literals;

ATTACK(Replies) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  const Player player;
  Session session(port);
  session.Ask({player.Claim()}, Clock::now() + 5s);
  // The largest value that a player's room holds.
  const std::string largest = fmt::format("\"{}\"", std::string(backend::maxTreeBytes - 1024, 'x'));
  const auto stored = session.Ask({player.Write("Large", largest)}, Clock::now() + 30s);
  arena.JudgeAtLeast("the largest value that a save may hold is stored", stored && stored->front().Ok(), 1, "");
  const auto beyond = session.Ask({player.Write("More", largest)}, Clock::now() + 30s);
  arena.JudgeAtLeast("a second one is refused", beyond && beyond->front().status == backend::Status::Refused, 1, "");

  Bystander bystander(port);
  for (const int reads : {64, arena.Scale(4095, 255)}) {
    std::vector<backend::Request> batch = {player.Write("Gold", "7")};
    batch.insert(batch.end(), reads, player.Read("Large"));
    // As a client error of the whole batch, which the game's client answers by sending it in halves.
    const auto response = session.Post(batch, Clock::now() + 60s);
    const bool refused = response && response->status == backend::wire::tooMuchAskedStatus &&
                         response->body.find("MiB that one answer may hold") != std::string::npos;
    arena.JudgeAtLeast(fmt::format("a write and {} reads of it in one batch are refused whole", reads), refused, 1, "");
  }
  const auto gold = session.Ask({player.Read("Gold")}, Clock::now() + 5s);
  arena.JudgeAtLeast("the refused batches' write was not done", gold && gold->front().text == "null", 1, "");

  // Clients that each ask for as much as an answer may hold, from addresses of their own, and do not read it.
  std::vector<Connection> readers;
  const std::string asks = BatchMessage(std::vector(3, player.Read("Large")));
  for (int i = 0; i < arena.Scale(100, 20); i++) readers.emplace_back(port, LoopbackAddress(2000 + i)).Send(asks);
  std::this_thread::sleep_for(5s);
  const auto answered = Session(port, LoopbackAddress(3000)).Ask({player.Read("Gold")}, Clock::now() + 5s);
  arena.JudgeAtLeast(fmt::format("a player's read beside {} clients that read no answer", readers.size()), answered.has_value(),
                     1, "");
  readers.clear();
  bystander.Stop();
  arena.JudgeAtMost("the server's peak memory", PeakMebibytes(server.Pid()), 1024, "MiB");
  arena.JudgeAtMost("another player's request meanwhile, 99th percentile", bystander.waits.Percentile(99),
                    arena.LatencyBound(100), "ms");
  arena.JudgeAtMost("another player's requests unanswered", bystander.unanswered, 0, "");
}

}  // namespace grimvale::attack
