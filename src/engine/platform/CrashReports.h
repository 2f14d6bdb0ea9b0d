#pragma once

#include "engine/core/Files.h"

namespace engine {

/// From now on a fatal signal or an uncaught exception appends its call stack to that file before the program ends.
void ReportCrashesTo(const Path& file);

}  // namespace engine
