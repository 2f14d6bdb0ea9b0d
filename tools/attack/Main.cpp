#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "attack/Attack.h"
#include "backend/http/HttpServer.h"

using namespace grimvale::attack;

int main(int argc, char** argv) {
  CLI::App app(
      "Attacks grimvale-servers that it starts on the loopback address, on SQLite and, where GRIMVALE_TEST_POSTGRES names one, "
      "on PostgreSQL, and prints each figure beside the bound that the server must hold.");
  bool brief = false;
  std::string store = "all";
  std::vector<std::string> chosen;
  app.add_flag("--short", brief, "A few seconds of each scenario, at a small share of its load");
  app.add_option("--store", store, "Which stores to attack")->check(CLI::IsMember({"all", "sqlite", "postgresql"}));
  app.add_option("names", chosen, "The scenarios to run; by default all")->check(CLI::IsMember(Scenarios()));
  CLI11_PARSE(app, argc, argv);

  // Each connection of the attack is a file descriptor here too.
  backend::RaiseOpenFileLimit();
  std::vector<std::string> databases;
  if (store != "postgresql") databases.emplace_back();
  if (const char* url = std::getenv("GRIMVALE_TEST_POSTGRES"); url && store != "sqlite") databases.emplace_back(url);
  if (databases.empty()) {
    fmt::print(stderr, "No PostgreSQL database is named by GRIMVALE_TEST_POSTGRES.\n");
    return 1;
  }

  PrintHeader();
  for (const std::string& database : databases) {
    Arena arena(database, !brief);
    for (const auto& [name, attack] : Scenarios()) {
      if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
      arena.Begin(name);
      try {
        attack(arena);
      } catch (const std::exception& error) {
        fmt::print(stderr, "{} stopped: {}\n", name, error.what());
        arena.JudgeAtMost("scenario stopped", 1, 0, "");
      }
    }
  }
  return AllWithin() ? 0 : 1;
}
