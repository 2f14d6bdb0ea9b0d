/*
 * Builds a table of names and values from the text of an enum's declaration, then searches it in
 * declared order in both directions.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string& entry : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(entry, '=');
    // Counting goes on from an explicit value, as in C++: "A,B=5,C" gives 0, 5 and 6. An empty
    // entry, as after a trailing comma, uses up no number.
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    if (!Trim(sides[0]).empty()) members.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : members) {
    // Where two names share a value, the first declared wins. A value without a name comes back as
    // its digits.
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

}  // namespace engine
