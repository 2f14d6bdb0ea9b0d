#pragma once

#include <functional>

namespace grimvale {

/// Runs some work in a forked process, so that it starts with fresh statics and memory. True when it returns true.
/// Call it only before this process has started a thread.
bool RunInChildProcess(const std::function<bool()>& work);

}  // namespace grimvale
