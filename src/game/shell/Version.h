#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace grimvale {

/// Major, minor and patch, which compare as numbers in that order.
using Version = std::array<int, 3>;

/// Nothing unless it has three parts separated by dots; throws a DataError when one is no number.
std::optional<Version> ParseVersion(std::string_view text);

}  // namespace grimvale
