#pragma once

#include <fmt/format.h>

#include <functional>
#include <initializer_list>

#include "content/ContentCheck.h"
#include "game/data/tables/Cells.h"
#include "game/data/tables/GameDataManager.h"

// The rules of the tables, checked on the loaded GameDataManager. Each fault is logged as an error with its file, row and column.
namespace grimvale {

void Expect(bool holds, const IGameData& row, std::string_view column, std::string_view rule);
/// Reading a cell throws nothing.
void ExpectReadable(const IGameData& row, std::string_view column, const std::function<void()>& read);
/// The term that a cell leads to has a translation.
void ExpectTerm(const IGameData& row, std::string_view column, const std::string& term);
bool HasTemplate(std::string_view name);
/// Reports something that the code relies on and the tables do not have.
void Require(bool present, std::string_view table, std::string_view what);

template <class T>
void RequireKeys(std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) Require(FindRow<T>(key), RowType::Of<T>().name, fmt::format("the row {}", key));
}

template <class T>
void RequireIDs(int first, int last) {
  for (int id = first; id <= last; id++) Require(FindRow<T>(id), RowType::Of<T>().name, fmt::format("the row with ID {}", id));
}

template <class... Rows, class Visit>
void ForEachRow(Visit visit) {
  (std::ranges::for_each(AllRows<Rows>(), [&](const Rows* row) { visit(*row); }), ...);
}

inline bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
  return std::ranges::find(choices, text) != choices.end();
}

}  // namespace grimvale
