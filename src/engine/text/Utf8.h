#pragma once

#include <string_view>

namespace engine {

/// What stands in for bytes that are not UTF-8.
constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must lie within the text, and moves past it. A broken sequence is one replacement
/// character.
char32_t NextCharacter(std::string_view text, size_t& offset);

}  // namespace engine
