/*
 * Turns table cells written as calls into scaling and gain records: CallEntries yields a name with
 * its arguments, Split parts these at commas, and an entry with too few parts is dropped while the
 * rest are kept.
 */
#include "game/data/stats/StatCells.h"

#include "engine/core/Math.h"
#include "game/data/formulas/GameValue.h"
#include "game/data/tables/Cells.h"

namespace grimvale {

using namespace engine;

std::vector<AttributeScaling> ParseAttributeScalings(std::string_view cell) {
  std::vector<AttributeScaling> scalings;
  for (const auto& [name, arguments] : CallEntries(cell)) {
    const std::vector<std::string> parts = Split(arguments, ',');
    const std::optional<int> rate = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (rate) scalings.push_back({Symbol(name), Symbol(Trim(parts[0])), *rate});
  }
  return scalings;
}

std::vector<AttributeGain> ParseAttributeGains(std::string_view cell, int points) {
  std::vector<AttributeGain> gains;
  for (const auto& [name, arguments] : CallEntries(cell)) {
    const std::vector<std::string> parts = Split(arguments, ',');
    if (parts.size() < 2) continue;
    const int64_t amount = ParseInt(parts[0]).value_or(0);
    const int divisor = parts.size() > 2 ? std::max(1, ParseInt(parts[2]).value_or(1)) : 1;
    // Multiplying before dividing keeps the precision: 7 points of 10 with divisor 4 give 70 / 4 =
    // 17, not 7 * 2 = 14. The product is 64-bit, and the divisor is at least 1.
    const int value = ToInt(static_cast<double>(points * amount / divisor));
    gains.push_back({Symbol(name), value, GameValue::GetCalculationType(Trim(parts[1]))});
  }
  return gains;
}

}  // namespace grimvale
