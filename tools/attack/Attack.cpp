#include "attack/Attack.h"

#include <fmt/format.h>

#include <atomic>

namespace grimvale::attack {
namespace {

std::atomic<bool> allWithin = true;

}  // namespace

void PrintHeader() {
  fmt::print("| {:<24} | {:<72} | {:>14} | {:>14} | {:<4} |\n|---|---|--:|--:|---|\n", "scenario", "figure", "measured", "bound",
             "");
}

void Arena::PrintRow(const std::string& figure, double measured, const std::string& unit, const std::string& bound,
                     bool within) const {
  allWithin = allWithin && within;
  fmt::print("| {:<24} | {:<72} | {:>14} | {:>14} | {:<4} |\n", fmt::format("{}, {}", scenario, StoreName()), figure,
             fmt::format("{:.{}f} {}", measured, measured < 100 ? 1 : 0, unit), bound, within ? "pass" : "FAIL");
  std::fflush(stdout);
}

std::string Arena::NewDatabase() {
  if (!postgres.empty()) return postgres;
  return folder.path / fmt::format("server-{}.db", ++databases);
}

void Arena::JudgeAtMost(const std::string& figure, double measured, double bound, const std::string& unit) const {
  PrintRow(figure, measured, unit, fmt::format("<= {} {}", bound, unit), measured <= bound);
}

void Arena::JudgeAtLeast(const std::string& figure, double measured, double bound, const std::string& unit) const {
  PrintRow(figure, measured, unit, fmt::format(">= {} {}", bound, unit), measured >= bound);
}

bool AllWithin() { return allWithin; }

std::map<std::string, Scenario>& Scenarios() {
  static std::map<std::string, Scenario> scenarios;
  return scenarios;
}

}  // namespace grimvale::attack
