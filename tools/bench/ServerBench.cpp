#include <fmt/format.h>
#include <cstdlib>
#include <thread>

#include "backend/http/HttpClient.h"
#include "backend/service/Service.h"
#include "backend/store/OpenStore.h"
#include "bench/Budget.h"
#include "common/ServerProcess.h"
#include "common/TempFolder.h"

namespace grimvale {
namespace {

using namespace backend;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 200, kEntries = 100'000;
constexpr auto kRun = 6s;

/// Runs a lockstep client's frames until the request is answered.
Reply Ask(Client& client, Request request) {
  std::optional<Reply> answer;
  client.Send(std::move(request), [&answer](const Reply& reply) { answer = reply; });
  for (const auto limit = Clock::now() + 30s; Clock::now() < limit; std::this_thread::sleep_for(50ms)) {
    client.EndFrame(1);
    client.Pump();
    if (answer) return *answer;
  }
  throw std::runtime_error(client.Outage());
}

std::string Guid(int number) { return fmt::format("{:08}-0000-4000-8000-000000000000", number); }
Address RecordOf(int player, int write) { return {"saves", fmt::format("users/{}/Runes/{}", Guid(player), write)}; }

/// `restart`, where it is given, stops the database as a crash would and starts it again.
void MeasureOn(const std::string& kind, const std::string& database, const char* restart = nullptr) {
  const TempFolder folder;
  std::optional<ServerProcess> server(std::in_place, database, "0");
  const std::string port = server->Port();
  std::vector<std::unique_ptr<HttpClient>> clients;
  for (int player = 0; player < kClients; player++) {
    // Each player sends from an address of its own, as players do, which the server's budgets count.
    const std::string address = fmt::format("127.0.{}.{}", 1 + player / 250, 1 + player % 250);
    clients.push_back(std::make_unique<HttpClient>(HttpSettings{
        .url = "http://127.0.0.1:" + port, .folder = folder.path / Guid(player), .lockstep = true, .localAddress = address}));
    Ask(*clients.back(), {.operation = Operation::Claim, .identifier = Guid(player)});
  }

  std::vector<int> acknowledged(kClients);
  std::vector<Samples> waits(kClients);
  const auto start = Clock::now();
  const auto play = [&](int player) {
    for (bool ok = true; ok && Clock::now() < start + kRun; acknowledged[player] += ok)
      waits[player].TimeClock([&] {
        ok = Ask(*clients[player], {Operation::Write, RecordOf(player, acknowledged[player]), R"({"amount":1})"}).Ok();
      });
  };
  std::vector<std::jthread> players;
  for (int player = 0; player < kClients; player++) players.emplace_back(play, player);
  std::this_thread::sleep_for(kRun / 2);
  server.emplace(database, port);
  if (restart) {
    std::this_thread::sleep_for(kRun / 4);
    if (std::system(restart) != 0) throw std::runtime_error("PostgreSQL did not start again");
  }
  players.clear();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

  Service service(OpenStore(database), {}, SystemTime());
  Samples all;
  int total = 0, lost = 0;
  for (int player = 0; player < kClients; player++) {
    all.Add(waits[player]);
    total += acknowledged[player];
    for (int write = 0; write < acknowledged[player]; write++)
      lost += service.Operate({Operation::Read, RecordOf(player, write)}, 0) == "null";
  }
  Report(kind + (restart ? ": writes of 200 clients, the server and then the database killed once"
                         : ": writes of 200 clients, the server killed once"),
         total / seconds, "a second");
  Report(kind + ": a write, 99th percentile", all.Percentile(99), "ms");
  ReportAtMost(kind + ": acknowledged writes lost", lost, 0, "");

  OpenStore(database)->Transact(Store::Access::ReadWrite, [](Transaction& rows) {
    for (int entry = 0; entry < kEntries; entry++)
      rows.Put("leaderboard", "/CurrentInfo/" + Guid(entry), R"("12:1700000000000")");
  });
  Samples reading;
  reading.TimeClock([&] {
    const Reply reply = Ask(*clients.front(), {Operation::Read, {"leaderboard", "CurrentInfo/"}});
    if (!reply.Ok()) throw std::runtime_error(reply.text);
  });
  Report(kind + ": reading a leaderboard of 100,000 entries", reading.Median(), "ms");
}

}  // namespace

/// PostgreSQL is measured too under scripts/with-postgres.
MEASURE(Server) {
  const TempFolder folder;
  MeasureOn("SQLite server", folder.path / "db");
  if (const char* url = std::getenv("GRIMVALE_TEST_POSTGRES"))
    MeasureOn("PostgreSQL server", url, std::getenv("GRIMVALE_TEST_POSTGRES_RESTART"));
}

}  // namespace grimvale
