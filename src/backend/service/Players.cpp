/*
 * Joins three stores of a player's data: the save tree, the leaderboard entries and the blacklist.
 * The blacklist row decides, and the flag in the player record is only a copy that
 * `MirrorBlacklist` corrects. Removing a player leaves his blacklist row in place.
 */
#include "backend/service/Players.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/Layout.h"
#include "backend/service/Refusal.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

constexpr const char* blacklistSpace = "blacklist";

// The identifier must parse to exactly one name, itself. Otherwise one with a separator in it
// could address a node inside another tree.
std::string TreeOf(const std::string& identifier) {
  if (Tree::ParsePath(identifier) != std::vector{identifier}) throw Refusal("That is no identifier.");
  return fmt::format("{}/{}", layout::users, identifier);
}

std::string RecordOf(const std::string& identifier) { return TreeOf(identifier) + "/PlayerSave/Player"; }

}  // namespace

Players::Players(Transaction& rows) : rows(rows), saves(rows, layout::savesDatabase), leaderboard(rows) {}

void Players::Remove(const std::string& identifier) {
  saves.Write(TreeOf(identifier), "null");
  leaderboard.RemoveEntries(identifier);
}

void Players::HandOver(const std::string& identifier, const std::string& heir) {
  if (TreeOf(identifier) == TreeOf(heir) || saves.Fetch(TreeOf(heir)).IsNull())
    throw Refusal("The saves have not been copied to another identifier yet.");
  // Only a listing is passed on: an heir who is blacklisted already stays so, even if the old
  // identifier is not.
  if (IsBlacklisted(identifier)) SetBlacklisted(heir, true);
  leaderboard.MoveEntries(identifier, heir);
  Remove(identifier);
}

bool Players::IsBlacklisted(const std::string& identifier) const { return rows.Get(blacklistSpace, identifier).has_value(); }

void Players::SetBlacklisted(const std::string& identifier, bool listed) {
  // Called only for its check, which throws before a row is stored under a malformed identifier.
  TreeOf(identifier);
  if (listed) {
    rows.Put(blacklistSpace, identifier, "");
  } else {
    rows.Erase(blacklistSpace, identifier);
  }
  MirrorBlacklist(identifier);
}

void Players::MirrorBlacklist(const std::string& identifier) {
  const std::string record = RecordOf(identifier), flag = record + "/isBlackListed", stored = saves.Read(flag);
  const bool listed = IsBlacklisted(identifier);
  // For a listed player the flag must be true, but it is not written where there is no record, as
  // that would create one. For others a missing flag is as good as false.
  const bool wrong = listed ? stored != "true" && !saves.Fetch(record).IsNull() : stored != "false" && stored != "null";
  if (wrong) saves.Write(flag, listed ? "true" : "false");
}

Tree::Found Players::FetchRecord(const std::string& identifier) const { return saves.Fetch(RecordOf(identifier)); }

std::string Players::ProfileJson(const Tree::Found& record, bool blacklisted) {
  // A player can store anything under these names; nobody else should have to download it.
  constexpr size_t longestValue = 1024;
  if (record.IsNull()) return "null";
  const nlohmann::json stored = nlohmann::json::parse(record.Json());
  std::string members;
  for (const char* name : {"playerName", "SelectedHero"}) {
    if (!stored.is_object() || !stored.contains(name)) continue;
    const std::string value = stored[name].dump();
    if (value.size() <= longestValue) members += fmt::format("\"{}\":{},", name, value);
  }
  // Each member brings its own trailing comma, which is valid because `isBlackListed` always
  // follows: {"Player":{"playerName":"Ann","isBlackListed":false}}. The flag comes from the
  // argument, not from the stored record.
  return fmt::format(R"({{"Player":{{{}"isBlackListed":{}}}}})", members, blacklisted);
}

}  // namespace backend
