#include <fmt/format.h>

#include <future>
#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

const std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n", backend::wire::batchPath);

/// Sends the start of a request, then a line a second, and never ends it. Gives the seconds until the server hung up, or
/// the limit.
double SecondsUntilDropped(int port, std::string_view start, std::chrono::seconds limit) {
  Connection connection(port);
  const auto begun = Clock::now();
  connection.Send(start);
  for (int line = 0; Clock::now() < begun + limit; line++) {
    if (!connection.Send(fmt::format("X-Line-{}: still coming\r\n", line)) || connection.ClosedBy(Clock::now() + 1s)) break;
  }
  return std::chrono::duration<double>(Clock::now() - begun).count();
}

/// Sends a batch padded to so many bytes at a steady pace a little above the slowest that the server takes. Whether it was
/// answered.
bool SlowBodyAnswered(int port, size_t bytes, size_t bytesASecond) {
  const backend::Request time{backend::Operation::Time};
  std::string body = backend::wire::WriteRequests({&time, 1});
  body.insert(1, std::string(bytes - body.size(), ' '));
  Connection connection(port);
  connection.Send(fmt::format("{}Content-Type: application/json\r\nContent-Length: {}\r\n\r\n", head, body.size()));
  const size_t piece = bytesASecond / 10;
  auto next = Clock::now();
  for (size_t sent = 0; sent < body.size(); sent += piece) {
    std::this_thread::sleep_until(next += 100ms);
    if (!connection.Send(std::string_view(body).substr(sent, piece))) return false;
  }
  const auto replies = RepliesIn(connection.Receive(Clock::now() + 5s));
  return replies && replies->size() == 1 && replies->front().Ok();
}

}  // namespace

ATTACK(Deadline) {
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  // The server gives a request's head 10 s, and its body as long again after it, then no less than 16 KiB for each second.
  auto trickledHead = std::async(std::launch::async, [&] { return SecondsUntilDropped(port, head, 30s); });
  const std::string promise =
      fmt::format("{}Content-Type: application/json\r\nContent-Length: {}\r\n\r\n[", head, backend::wire::maxBodyBytes);
  auto trickledBody = std::async(std::launch::async, [&] { return SecondsUntilDropped(port, promise, 60s); });
  auto slowBody = std::async(std::launch::async, [&] { return SlowBodyAnswered(port, 240 << 10, 20 << 10); });
  arena.JudgeAtMost("a head that trickles a line a second is dropped after", trickledHead.get(), 11, "s");
  arena.JudgeAtMost("a body that promises 8 MiB and trickles a line a second is dropped after", trickledBody.get(), 11, "s");
  arena.JudgeAtLeast("a body of 240 KiB sent at 20 KiB a second is answered", slowBody.get(), 1, "");
}

}  // namespace grimvale::attack
