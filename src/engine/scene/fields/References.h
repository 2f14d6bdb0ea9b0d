#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/fields/ClassInfo.h"

namespace engine {

/// Follows "path:Class#label" from the reader's object and gives the first thing there for which `accept` has an address, or an
/// empty handle. Fails at `place` when the path leads nowhere.
RefBase FollowReference(const Reader& reader, const Json& place, std::string_view text,
                        const std::function<void*(Tracked*)>& accept);

}  // namespace engine
