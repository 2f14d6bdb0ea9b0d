/*
 * Splits a text such as "1.4.2" at its dots into three numbers.
 */
#include "game/shell/Version.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "game/services/Engine.h"

namespace grimvale {

std::optional<Version> ParseVersion(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '.');
  // Counted before any part is parsed, so "1.x" gives nothing, while "1.x.2" throws.
  if (parts.size() != 3) return std::nullopt;
  Version version;
  for (size_t i = 0; i < 3; i++) {
    if (!ParseInt(parts[i])) throw DataError(fmt::format("\"{}\" is no number", parts[i]));
    version[i] = *ParseInt(parts[i]);
  }
  return version;
}

}  // namespace grimvale
