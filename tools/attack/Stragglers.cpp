#include <fmt/format.h>

#include <thread>

#include "attack/Attack.h"
#include "attack/Connection.h"
#include "backend/http/Wire.h"
#include "common/Samples.h"
#include "common/ServerProcess.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;

constexpr const char* requestLine = "POST /v1/batch HTTP/1.1\r\nHost: 127.0.0.1\r\n";
constexpr auto trickleEvery = 2s;

/// Connections that hold on: some send a header line now and then and never finish, some promise the largest body and send
/// a byte of it now and then, two from each of many addresses, and the others send nothing. Whichever the server drops comes
/// back, as an attacker's would.
class Stragglers {
 public:
  enum class Kind { Trickling, Uploading, Idle };

  Stragglers(int port, int count) : port(port) {
    for (int i = 0; i < count; i++) {
      trickling.push_back(Open(Kind::Trickling, i));
      uploading.push_back(Open(Kind::Uploading, i));
      idle.push_back(Open(Kind::Idle, i));
    }
    keeper = std::jthread([this](const std::stop_token& stop) { Keep(stop); });
  }

  int Reopened() const { return reopened; }

 private:
  Connection Open(Kind kind, size_t number) const {
    if (kind == Kind::Idle) return Connection(port);
    if (kind == Kind::Trickling) {
      Connection connection(port);
      connection.Send(requestLine);
      return connection;
    }
    // The probes come from the first addresses.
    Connection connection(port, LoopbackAddress(1000 + static_cast<int>(number) / 2));
    connection.Send(fmt::format("{}Content-Length: {}\r\n\r\n[", requestLine, backend::wire::maxBodyBytes));
    return connection;
  }

  void Keep(const std::stop_token& stop) {
    for (int line = 0; !stop.stop_requested(); line++) {
      for (size_t i = 0; i < trickling.size() && !stop.stop_requested(); i++) {
        if (!trickling[i].Send(fmt::format("X-Line-{}: still coming\r\n", line)) || trickling[i].Closed())
          Replace(trickling[i], Kind::Trickling, i);
        if (!uploading[i].Send(" ") || uploading[i].Closed()) Replace(uploading[i], Kind::Uploading, i);
        if (idle[i].Closed()) Replace(idle[i], Kind::Idle, i);
      }
      std::this_thread::sleep_for(trickleEvery);
    }
  }

  void Replace(Connection& connection, Kind kind, size_t number) {
    try {
      connection = Open(kind, number);
      reopened++;
    } catch (const std::runtime_error&) {
      // The server may be out of room for now; try at the next round.
    }
  }

  const int port;
  std::vector<Connection> trickling, uploading, idle;
  std::atomic<int> reopened = 0;
  std::jthread keeper;
};

}  // namespace

ATTACK(Stragglers) {
  const int count = arena.Scale(1000, 60), probes = arena.Scale(400, 60);
  ServerProcess server(arena.NewDatabase(), "0");
  const int port = std::stoi(server.Port());
  const Stragglers stragglers(port, count);
  std::this_thread::sleep_for(1s);

  Samples waits;
  int unanswered = 0;
  const backend::Request probe{backend::Operation::Time};
  // A server that starves gives up its probes within a bounded time all the same.
  const auto giveUp = Clock::now() + 60s;
  for (int i = 0; i < probes && Clock::now() < giveUp; i++) {
    waits.TimeClock([&] {
      Session session(port);
      unanswered += !session.Ask({probe}, Clock::now() + 5s).has_value();
    });
    std::this_thread::sleep_for(20ms);
  }
  arena.JudgeAtMost(fmt::format("a probe beside {0} trickling, {0} uploading and {0} idle connections, 99th percentile", count),
                    waits.Percentile(99), arena.LatencyBound(100), "ms");
  arena.JudgeAtMost("probes unanswered within 5 s", unanswered, 0, "");
  arena.JudgeAtLeast("probes sent", static_cast<double>(waits.Count()), probes, "");
}

}  // namespace grimvale::attack
