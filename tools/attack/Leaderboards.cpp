#include "attack/Leaderboards.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/store/OpenStore.h"

namespace grimvale::attack {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* space = "leaderboard";
/// No claimed identifier begins so.
constexpr const char* entryPrefix = "zz";

std::string BranchKey(const std::string& branch) { return '/' + branch + '/'; }

std::optional<json> AskJson(Session& session, const backend::Request& request) {
  const auto replies = session.Ask({request}, Clock::now() + 60s);
  if (!replies || !replies->front().Ok()) return std::nullopt;
  return json::parse(replies->front().text);
}

/// All the pages of a branch, or -1 when one is not answered.
int CountByPages(Session& session, const Player& player, const std::string& branch) {
  int count = 0;
  std::string after;
  do {
    const auto page = AskJson(session, {.operation = backend::Operation::ReadPage,
                                        .address = {space, branch + '/'},
                                        .credential = player.secret,
                                        .after = after});
    if (!page) return -1;
    if (page->at("value").is_object()) count += static_cast<int>(page->at("value").size());
    after = page->at("next").is_string() ? page->at("next").get<std::string>() : "";
  } while (!after.empty());
  return count;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

void PutEntries(const std::string& database, const std::string& branch, int count) {
  const auto store = backend::OpenStore(database);
  for (int first = 0; first < count; first += 50'000) {
    store->Transact(backend::Store::Access::ReadWrite, [&](backend::Transaction& rows) {
      for (int i = first; i < std::min(count, first + 50'000); i++)
        rows.Put(space, fmt::format("{}{}{:06}-0000-4000-8000-000000000000", BranchKey(branch), entryPrefix, i),
                 fmt::format(R"("{}:{}")", i % 1000, 1'700'000'000'000 + i));
    });
  }
}

void RemoveEntries(const std::string& database, const std::string& branch) {
  const std::string from = BranchKey(branch) + entryPrefix;
  backend::OpenStore(database)->Transact(backend::Store::Access::ReadWrite,
                                         [&](backend::Transaction& rows) { rows.EraseRange(space, from, from + '~'); });
}

StartReads ReadLikeAStart(Session& session, const Player& player) {
  StartReads reads;
  auto start = Clock::now();
  const auto names =
      AskJson(session, {.operation = backend::Operation::ReadNames, .address = {space, ""}, .credential = player.secret});
  const auto season =
      AskJson(session, {.operation = backend::Operation::Read, .address = {space, "currentSeason"}, .credential = player.secret});
  reads.namesMs = MillisecondsSince(start);
  if (!names || !season) return reads;
  for (const json& name : *names) {
    const std::string text = name.get<std::string>();
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (const int64_t end = std::stoll(text); end != season->get<int64_t>()) reads.previous = std::max(reads.previous, end);
  }
  start = Clock::now();
  reads.currentEntries = CountByPages(session, player, "CurrentInfo");
  reads.currentMs = MillisecondsSince(start);
  start = Clock::now();
  reads.previousEntries = reads.previous == -1 ? 0 : CountByPages(session, player, std::to_string(reads.previous));
  reads.previousMs = MillisecondsSince(start);
  reads.answered = reads.currentEntries >= 0 && reads.previousEntries >= 0;
  return reads;
}

}  // namespace grimvale::attack
