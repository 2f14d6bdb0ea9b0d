/*
 * Measures calls on a chosen clock, keeps the results and reads percentiles from them.
 */
#include "common/Samples.h"

#include <algorithm>
#include <ctime>

namespace grimvale {
namespace {

double Timed(clockid_t clock, const std::function<void()>& work) {
  timespec start, end;
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // The nanosecond part may be negative: from 1.9 s to 2.1 s is 1000 - 800 = 200 ms.
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

double Samples::TimeThread(const std::function<void()>& work) {
  return milliseconds.emplace_back(Timed(CLOCK_THREAD_CPUTIME_ID, work));
}
double Samples::TimeClock(const std::function<void()>& work) { return milliseconds.emplace_back(Timed(CLOCK_MONOTONIC, work)); }

double Samples::Percentile(double percent) const {
  std::vector<double> sorted = milliseconds;
  std::ranges::sort(sorted);
  // Rounds to the nearest rank: for four samples the median is index 1.5 + 0.5 = 2, the third.
  return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size() - 1) + 0.5));
}

}  // namespace grimvale
