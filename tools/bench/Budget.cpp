#include "bench/Budget.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace grimvale {
namespace {

double Timed(clockid_t clock, const std::function<void()>& work) {
  timespec start, end;
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

void PrintRow(const std::string& what, double measured, const std::string& unit, const std::string& budget, const char* verdict) {
  fmt::print("| {:<76} | {:>18} | {:>16} | {:<6} |\n", what, fmt::format("{:.{}f} {}", measured, measured < 100 ? 2 : 0, unit),
             budget, verdict);
  std::fflush(stdout);
}

}  // namespace

double Samples::TimeThread(const std::function<void()>& work) {
  return milliseconds.emplace_back(Timed(CLOCK_THREAD_CPUTIME_ID, work));
}
double Samples::TimeClock(const std::function<void()>& work) { return milliseconds.emplace_back(Timed(CLOCK_MONOTONIC, work)); }

double Samples::Percentile(double percent) const {
  std::vector<double> sorted = milliseconds;
  std::ranges::sort(sorted);
  return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size() - 1) + 0.5));
}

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
