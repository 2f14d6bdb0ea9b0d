#pragma once

#include <cstdint>
#include <functional>

namespace grimvale {

/// How many times this thread uses `new` during the call.
int64_t CountAllocations(const std::function<void()>& work);

}  // namespace grimvale
