#include "backend/service/Service.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Layout.h"
#include "backend/service/Tree.h"

namespace backend {
namespace {

/// Only the published databases are trees, so the store's other spaces are out of any client's reach.
Tree OpenTree(Transaction& rows, const std::string& database) {
  using namespace layout;
  for (const char* known : {savesDatabase, testSavesDatabase, settingsDatabase, leaderboardDatabase})
    if (database == known) return {rows, database};
  throw BadRequest(fmt::format("There is no database \"{}\".", database));
}

std::string Perform(Transaction& rows, const Request& request, int64_t now) {
  const auto& [database, path] = request.address;
  switch (request.operation) {
    case Operation::Read: return OpenTree(rows, database).Read(path);
    case Operation::Write: OpenTree(rows, database).Write(path, request.json); break;
    case Operation::Delete: OpenTree(rows, database).Write(path, "null"); break;
    case Operation::Time: return std::to_string(now);
    case Operation::Ready: break;
  }
  return "null";
}

}  // namespace

Service::Service(std::unique_ptr<Store> opened, const ServiceSettings& settings, int64_t now) : store(std::move(opened)) {
  store->Transact(Store::Access::ReadWrite, [&](Transaction& rows) {
    if (rows.Get("service", "created")) return;
    rows.Put("service", "created", std::to_string(now));
    Tree published(rows, layout::settingsDatabase);
    published.Write(layout::serverStatus, std::to_string(layout::statusOpen));
    published.Write(layout::requiredVersion, fmt::format("\"{}\"", settings.requiredVersion));
    Tree(rows, layout::leaderboardDatabase).Write(layout::currentSeason, std::to_string(now + settings.seasonLength.count()));
  });
}

std::vector<Reply> Service::Execute(std::span<const Request> requests, int64_t now) {
  std::vector<Reply> replies;
  const bool changes = std::ranges::any_of(requests, &Request::Changes);
  store->Transact(changes ? Store::Access::ReadWrite : Store::Access::ReadOnly, [&](Transaction& rows) {
    replies.clear();
    for (const Request& request : requests) {
      try {
        replies.push_back({Status::Ok, Perform(rows, request, now)});
      } catch (const BadRequest& refusal) {
        replies.push_back({Status::Refused, refusal.what()});
      }
    }
  });
  return replies;
}

int64_t SystemTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace backend
