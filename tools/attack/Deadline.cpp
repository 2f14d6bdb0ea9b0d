#include <fmt/format.h>

#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

/// Sends the head of a request a line a second, and never ends it. Gives the seconds until the server hung up, or the limit.
double SecondsUntilDropped(int port, std::string_view start, std::chrono::seconds limit) {
  Connection connection(port);
  const auto begun = Clock::now();
  connection.Send(start);
  for (int line = 0; Clock::now() < begun + limit; line++) {
    if (!connection.Send(fmt::format("X-Line-{}: still coming\r\n", line)) || connection.ClosedBy(Clock::now() + 1s)) break;
  }
  return std::chrono::duration<double>(Clock::now() - begun).count();
}

}  // namespace

ATTACK(Deadline) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  // The server gives a request 10 s, and a large body a little more for each of its bytes.
  const std::string head = "POST /v1/batch HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  arena.JudgeAtMost("a head that trickles a line a second is dropped after", SecondsUntilDropped(port, head, 30s), 11, "s");
  if (!arena.Whole()) return;
  const std::string body = head + "Content-Type: application/json\r\nContent-Length: 1000000\r\n\r\n[";
  arena.JudgeAtMost("a body of 1 MB that trickles a line a second is dropped after", SecondsUntilDropped(port, body, 120s),
                    11 + 1'000'000 / (16 << 10) + 1, "s");
}

}  // namespace grimvale::attack
