#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace grimvale {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Turns times into texts and back. Time stamps are Unix milliseconds.
struct GameTimeUtlity {
  static int64_t ToTimeStamp(DateTime dateTime) { return dateTime.time_since_epoch().count(); }
  static DateTime ToDateTime(int64_t timeStamp) { return DateTime(std::chrono::milliseconds(timeStamp)); }
  static std::chrono::sys_days ToDate(int64_t timeStamp) { return std::chrono::floor<std::chrono::days>(ToDateTime(timeStamp)); }
  static DateTime StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek);

  /// A countdown in at most two units: "45s", "1m 30s", "1d 1h ".
  static std::string SecondToTimeSpanString(int64_t s);
  /// Throws when the seconds do not fit 32 bits.
  static std::string MillisecondToTimeSpanString(int64_t s);
  /// In the device's time zone: "2026-01-31 18:05:00".
  static std::string MillisecondToDateString(int64_t s);
};

}  // namespace grimvale
