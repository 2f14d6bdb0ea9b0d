/*
 * Rounds moments down to the start of a week and formats spans and time stamps as text.
 */
#include "game/services/clock/GameTimeUtlity.h"

#include <fmt/chrono.h>

#include <utility>

namespace grimvale {

DateTime GameTimeUtlity::StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek) {
  const auto date = std::chrono::floor<std::chrono::days>(dt);
  // Weekday subtraction wraps to 0 to 6 days. With Monday as the start, a Wednesday goes back 2
  // days and a Sunday 6.
  return date - (std::chrono::weekday(date) - startOfWeek);
}

std::string GameTimeUtlity::SecondToTimeSpanString(int64_t s) {
  // Negative spans end here too, so -5 gives "-5s".
  if (s < 60) return fmt::format("{}s", s);
  if (s >= 86400) return fmt::format("{}d ", s / 86400) + (s % 86400 ? fmt::format("{}h ", s / 3600 % 24) : "");
  // The second unit shows whenever anything is left over, even if it rounds down to zero: 3605
  // gives "1h 0m ", while 3600 gives "1h ".
  if (s >= 3600) return fmt::format("{}h ", s / 3600) + (s % 3600 ? fmt::format("{}m ", s / 60 % 60) : "");
  return fmt::format("{}m ", s / 60) + (s % 60 ? fmt::format("{}s", s % 60) : "");
}

std::string GameTimeUtlity::MillisecondToTimeSpanString(int64_t s) {
  if (!std::in_range<int32_t>(s / 1000)) throw std::overflow_error("the time span is too long");
  return SecondToTimeSpanString(s / 1000);
}

std::string GameTimeUtlity::MillisecondToDateString(int64_t s) {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(s / 1000)));
}

}  // namespace grimvale
