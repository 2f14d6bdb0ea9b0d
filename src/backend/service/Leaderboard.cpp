/*
 * Keeps each season's entries in a top-level branch of one tree, with the running season's end
 * stored beside them. Closing a season renames the branch of current entries to that end and
 * writes the next one. Whatever concerns one player walks all the branches, so it covers past
 * seasons and the running one alike.
 */
#include "backend/service/Leaderboard.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "backend/Layout.h"

namespace backend {
namespace {

// Takes the whole text or nothing: "12a", "-5", an empty text and a number too large for the type
// all give nullopt. `whole` is false for an empty text, which keeps `front` from being called on
// it.
template <class Number>
std::optional<Number> ParseDigits(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && text.front() != '-' ? std::optional(number) : std::nullopt;
}

std::string_view Unquoted(std::string_view json) {
  return json.size() >= 2 && json.front() == '"' && json.back() == '"' ? json.substr(1, json.size() - 2) : json;
}

}  // namespace

Leaderboard::Leaderboard(Transaction& rows) : tree(rows, layout::leaderboardDatabase) {}

bool Leaderboard::IsEntry(const std::string& json) {
  constexpr size_t longest = 33;
  const std::string_view text = Unquoted(json);
  const size_t colon = text.find(':');
  return json.size() <= longest && colon != text.npos && ParseDigits<int32_t>(text.substr(0, colon)) &&
         ParseDigits<int64_t>(text.substr(colon + 1));
}

int64_t Leaderboard::SeasonEnd() const { return ParseDigits<int64_t>(Unquoted(tree.Read(layout::currentSeason))).value_or(0); }

bool Leaderboard::HasSeasonEnded(int64_t now) const {
  const int64_t end = SeasonEnd();
  return end > 0 && end < now;
}

// Needs a season that has ended. With an end of 1000, a length of 300 and `now` at 1700, 700 / 300
// + 1 = 3 lengths are added, giving 1900; the seasons missed between get no branch.
void Leaderboard::CloseSeason(int64_t now, std::chrono::milliseconds length) {
  const int64_t end = SeasonEnd();
  tree.Rename(layout::currentEntries, std::to_string(end));
  tree.Write(layout::currentSeason, std::to_string(end + ((now - end) / length.count() + 1) * length.count()));
}

std::vector<std::string> Leaderboard::Seasons() const {
  std::vector<std::string> names = tree.TopNames();
  std::erase(names, layout::currentSeason);
  return names;
}

bool Leaderboard::HasEntry(const std::string& identifier) const {
  return std::ranges::any_of(Seasons(),
                             [&](const std::string& season) { return tree.Read(season + '/' + identifier) != "null"; });
}

void Leaderboard::RemoveEntries(const std::string& identifier) {
  for (const std::string& season : Seasons()) tree.Write(season + '/' + identifier, "null");
}

// The heir's own entry is overwritten where both have one, and stays where only he has. The two
// must differ, or the removal at the end would delete what was just kept; `Players::HandOver`
// checks that.
void Leaderboard::MoveEntries(const std::string& identifier, const std::string& heir) {
  for (const std::string& season : Seasons()) {
    const std::string entry = tree.Read(season + '/' + identifier);
    if (entry != "null") tree.Write(season + '/' + heir, entry);
  }
  RemoveEntries(identifier);
}

}  // namespace backend
