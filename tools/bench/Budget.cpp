#include "bench/Budget.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace grimvale {
namespace {

void PrintRow(const std::string& what, double measured, const std::string& unit, const std::string& budget, const char* verdict) {
  fmt::print("| {:<76} | {:>18} | {:>16} | {:<6} |\n", what, fmt::format("{:.{}f} {}", measured, measured < 100 ? 2 : 0, unit),
             budget, verdict);
  std::fflush(stdout);
}

}  // namespace

void ReportAtMost(const std::string& what, double measured, double budget, const std::string& unit) {
  PrintRow(what, measured, unit, fmt::format("<= {} {}", budget, unit), measured <= budget ? "met" : "MISSED");
}

void ReportAtLeast(const std::string& what, double measured, double budget, const std::string& unit) {
  PrintRow(what, measured, unit, fmt::format(">= {} {}", budget, unit), measured >= budget ? "met" : "MISSED");
}

void Report(const std::string& what, double measured, const std::string& unit) { PrintRow(what, measured, unit, "", ""); }

double ResidentMebibytes() {
  const double pages = engine::ParseDouble(engine::Split(engine::ReadFile("/proc/self/statm").value(), ' ').at(1)).value();
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::map<std::string, void (*)()>& Measurements() {
  static std::map<std::string, void (*)()> measurements;
  return measurements;
}

}  // namespace grimvale
