/*
 * Keeps one table that gives each distinct text a number, in order of first arrival. A Symbol
 * holds just that number, and Text looks it up again.
 */
#include "game/data/stats/Symbol.h"

#include <deque>

#include "engine/core/Strings.h"
#include "game/data/stats/KnownSymbols.h"

namespace grimvale {
namespace {

struct SymbolTable {
  SymbolTable() {
    // The empty text and then the known names must go in before anything else, so that their
    // places equal the values of Symbol::Known.
    Intern("");
#define INTERN(name) Intern(#name);
    KNOWN_SYMBOLS(INTERN)
#undef INTERN
  }

  uint32_t Intern(std::string_view text) {
    if (const auto found = indices.find(text); found != indices.end()) return found->second;
    const auto index = static_cast<uint32_t>(texts.size());
    indices.emplace(texts.emplace_back(text), index);
    return index;
  }

  /// A deque, because references to its texts are handed out.
  std::deque<std::string> texts;
  engine::StringMap<uint32_t> indices;
};

// Built on first use, so a Symbol made during static initialization already finds the known names
// in place.
SymbolTable& Table() {
  static SymbolTable table;
  return table;
}

}  // namespace

Symbol::Symbol(std::string_view text) : index(Table().Intern(text)) {}

const std::string& Symbol::Text() const { return Table().texts[index]; }

}  // namespace grimvale
