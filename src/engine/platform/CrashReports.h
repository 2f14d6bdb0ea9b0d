#pragma once

#include "engine/core/Files.h"

namespace engine {

/// From now on a fatal signal or an uncaught exception appends its call stack to that file before the program ends. A stack
/// overflow does too, on the calling thread and on any other that has an alternate signal stack.
void ReportCrashesTo(const Path& file);

}  // namespace engine
