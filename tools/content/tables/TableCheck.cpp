/*
 * Turns broken rules into logged errors: the row checks end in Expect, which names the cell, while
 * Require reports on a whole table.
 */
#include "content/tables/TableCheck.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/interface/text/StringExtension.h"
#include "game/services/Stage.h"

namespace grimvale {

bool HasTemplate(std::string_view name) { return Stage::GetAssets().FindTemplate(name); }

void Expect(bool holds, const IGameData& row, std::string_view column, std::string_view rule) {
  // Returns normally after logging, so callers must still guard their own pointers.
  if (!holds) engine::LogError("{}: {}", CellPlace(row, column), rule);
}

void ExpectReadable(const IGameData& row, std::string_view column, const std::function<void()>& read) {
  try {
    // An exception skips the rest of the callback, and its message becomes the rule in the log.
    read();
  } catch (const std::exception& error) {
    Expect(false, row, column, error.what());
  }
}

void ExpectTerm(const IGameData& row, std::string_view column, const std::string& term) {
  Expect(!StringExtension::TranslateOr(term).empty(), row, column, "there is no text for the term " + term);
}

void Require(bool present, std::string_view table, std::string_view what) {
  if (!present) engine::LogError("{} lacks {}, which the code relies on", table, what);
}

}  // namespace grimvale
