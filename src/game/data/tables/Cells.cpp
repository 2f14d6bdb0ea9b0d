/*
 * Splits and compares the text of table cells without copying it. TakeEntry is the one place that
 * cuts a list; ListHas loops over it directly, and CallEntries builds on ListEntries. The views
 * returned point into the caller's text, which must outlive them.
 */
#include "game/data/tables/Cells.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/TypeName.h"

namespace grimvale {

using engine::Trim;

namespace {

/// Takes the text up to the next separator off the front of a list.
std::string_view TakeEntry(std::string_view& list, std::string_view separators) {
  // Without a separator the whole rest is the entry. Its untrimmed length must be used below, or
  // the cut would land inside the entry. From "a;b" it removes two characters, then from "b" just
  // one, because min stops at the end. A list that isn't empty always shrinks, which ends the
  // callers' loops.
  const std::string_view entry = list.substr(0, list.find_first_of(separators));
  list.remove_prefix(std::min(list.size(), entry.size() + 1));
  return Trim(entry);
}

// Bytes outside A to Z pass unchanged, so the result does not depend on the locale.
char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::vector<std::string_view> ListEntries(std::string_view cell) {
  std::vector<std::string_view> entries;
  while (!cell.empty()) {
    if (const std::string_view entry = TakeEntry(cell, ";"); !entry.empty()) entries.push_back(entry);
  }
  return entries;
}

bool ListHas(std::string_view cell, std::string_view entry, std::string_view separators) {
  entry = Trim(entry);
  // A blank entry is never found, not even in a list with blank entries.
  while (!cell.empty() && !entry.empty()) {
    if (EqualsIgnoringCase(TakeEntry(cell, separators), entry)) return true;
  }
  return false;
}

std::vector<CallEntry> CallEntries(std::string_view cell) {
  std::vector<CallEntry> calls;
  for (const std::string_view entry : ListEntries(cell)) {
    // Entries without a bracket, or with more than one opening bracket, are dropped silently.
    // "Skeleton(3);Archer" gives one call, Skeleton with "3".
    if (std::ranges::count(entry, '(') != 1) continue;
    const size_t bracket = entry.find('(');
    std::string_view arguments = entry.substr(bracket + 1);
    while (arguments.ends_with(')')) arguments.remove_suffix(1);
    calls.push_back({Trim(entry.substr(0, bracket)), arguments});
  }
  return calls;
}

void ThrowNoMember(std::string_view cell, const std::type_info& enumeration) {
  // Quotes the cell as it was passed in, blanks included, so the message shows the text as the
  // table has it.
  throw engine::DataError(fmt::format("\"{}\" is no {}", cell, engine::TypeName(enumeration)));
}

}  // namespace grimvale
