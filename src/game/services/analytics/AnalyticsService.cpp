/*
 * Gathers events as text and writes them out as soon as a file is open.
 */
#include "game/services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <utility>

namespace grimvale {

void AnalyticsService::Start(const engine::Path& path) {
  // Append mode keeps earlier sessions' lines. Once a file is open, a later path is ignored.
  if (!file.is_open()) file.open(path, std::ios::app);
  Drain();
}

void AnalyticsService::NewDesignEvent(const std::string& eventId, float value) {
  waiting += fmt::format("{} {}\n", eventId, value);
  Drain();
}

void AnalyticsService::Drain() {
  // The exchange empties the buffer, so no line is written twice.
  if (file.is_open()) file << std::exchange(waiting, {}) << std::flush;
}

}  // namespace grimvale
