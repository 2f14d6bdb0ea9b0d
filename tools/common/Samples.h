#pragma once

#include <functional>
#include <vector>

namespace grimvale {

/// Timings in milliseconds.
class Samples {
 public:
  /// Adds the processor time that this thread spends in the call, which other programs' load hardly changes, and gives it.
  double TimeThread(const std::function<void()>& work);
  /// Adds the time on the clock, for work that is spread over threads, and gives it.
  double TimeClock(const std::function<void()>& work);

  void Add(double sample) { milliseconds.push_back(sample); }
  void Add(const Samples& other) {
    milliseconds.insert(milliseconds.end(), other.milliseconds.begin(), other.milliseconds.end());
  }

  size_t Count() const { return milliseconds.size(); }
  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }

 private:
  std::vector<double> milliseconds;
};

}  // namespace grimvale
