#pragma once

#include <fstream>
#include <string>

#include "engine/core/Files.h"

namespace grimvale {

/// Appends design events to a file, a line each. A system of the scene; events sent before it starts wait for that.
class AnalyticsService {
 public:
  void Start(const engine::Path& path);
  void NewDesignEvent(const std::string& eventId, float value);

 private:
  void Drain();

  std::ofstream file;
  std::string waiting;
};

}  // namespace grimvale
