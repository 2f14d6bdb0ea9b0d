#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/Samples.h"

namespace grimvale {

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
