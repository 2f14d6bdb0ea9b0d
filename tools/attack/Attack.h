#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "common/TempFolder.h"

namespace grimvale::attack {

/// Where a scenario attacks: a store of its own for each grimvale-server that it starts, and how hard to try.
class Arena {
 public:
  /// `postgres` is a database's address, or empty for SQLite files.
  Arena(std::string postgres, bool whole) : postgres(std::move(postgres)), whole(whole) {}

  /// A SQLite file that no scenario used yet, or the PostgreSQL database, which they share.
  std::string NewDatabase();
  /// The whole figure that the server must stand, or the small one of the short run that the tests make.
  int Scale(int wholeCount, int shortCount) const { return whole ? wholeCount : shortCount; }
  /// The bound on a tail latency in milliseconds. The short run shares a busy machine with the tests, whose load stretches the
  /// tail far beyond the whole run's bound; it still fails a server that stalls or starves its clients for a second.
  double LatencyBound(double wholeBound) const { return whole ? wholeBound : std::max(wholeBound, 1000.0); }
  const char* StoreName() const { return postgres.empty() ? "SQLite" : "PostgreSQL"; }

  /// Names the scenario in the rows that follow.
  void Begin(std::string name) { scenario = std::move(name); }
  // Each prints a row of the table. A figure beyond its bound fails the run.
  void JudgeAtMost(const std::string& figure, double measured, double bound, const std::string& unit) const;
  void JudgeAtLeast(const std::string& figure, double measured, double bound, const std::string& unit) const;

 private:
  void PrintRow(const std::string& figure, double measured, const std::string& unit, const std::string& bound, bool within) const;

  const std::string postgres;
  const bool whole;
  TempFolder folder;
  int databases = 0;
  std::string scenario;
};

/// The table's first lines.
void PrintHeader();
/// Whether every figure so far was within its bound.
bool AllWithin();

using Scenario = void (*)(Arena&);
std::map<std::string, Scenario>& Scenarios();

}  // namespace grimvale::attack

/// Defines a scenario, which starts the servers it attacks and judges what it measured:
/// `ATTACK(Crowd) { ServerProcess server(arena.NewDatabase(), "0"); ...; arena.JudgeAtMost(...); }`.
#define ATTACK(Name)                                                                                      \
  static void Attack##Name(::grimvale::attack::Arena& arena);                                             \
  static const bool attacks##Name = ::grimvale::attack::Scenarios().emplace(#Name, &Attack##Name).second; \
  static void Attack##Name([[maybe_unused]] ::grimvale::attack::Arena& arena)
