#pragma once

#include <functional>
#include <map>
#include <string>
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

  double Percentile(double percent) const;
  double Median() const { return Percentile(50); }

 private:
  std::vector<double> milliseconds;
};

// Each prints one row of the table: a figure beside its budget, or alone.
void ReportAtMost(const std::string& what, double measured, double budget, const std::string& unit);
void ReportAtLeast(const std::string& what, double measured, double budget, const std::string& unit);
void Report(const std::string& what, double measured, const std::string& unit);

/// The program's resident memory now.
double ResidentMebibytes();

std::map<std::string, void (*)()>& Measurements();

}  // namespace grimvale

/// Defines a measurement, which runs in a process of its own: `MEASURE(Crowd) { ...; ReportAtMost(...); }`.
#define MEASURE(Name)                                                                                  \
  static void Measure##Name();                                                                         \
  static const bool measures##Name = ::grimvale::Measurements().emplace(#Name, &Measure##Name).second; \
  static void Measure##Name()
