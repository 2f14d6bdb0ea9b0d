#include "backend/client/EmbeddedClient.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "backend/Identifiers.h"
#include "backend/Layout.h"
#include "backend/store/SqliteFile.h"
#include "backend/store/SqliteStore.h"

namespace backend {

EmbeddedClient::EmbeddedClient(const EmbeddedSettings& settings)
    : QueuedClient(settings.startTime.has_value()),
      lock(settings.folder),
      inherited(std::filesystem::exists(settings.folder / fileName)),
      startTime(settings.startTime),
      service(OpenSqliteStore(settings.folder / fileName, {.mustExist = settings.holdsSave, .alone = true}), settings.service,
              Now()) {}

EmbeddedClient::~EmbeddedClient() { Flush(); }

std::optional<std::filesystem::path> EmbeddedClient::SetAside(const std::filesystem::path& folder) {
  const std::filesystem::path store = folder / fileName;
  // A store and its log belong together: without its log a store lacks what was written last, and without its journal a
  // store cut off in a change cannot be made whole. A log left without its store would be deleted by the next one.
  std::vector<std::string> parts;
  if (std::filesystem::exists(store)) parts.emplace_back();
  for (const std::string part : sqliteCompanions)
    if (std::filesystem::exists(store.string() + part)) parts.push_back(part);
  if (parts.empty()) return std::nullopt;
  std::filesystem::path kept;
  for (int number = 1; std::filesystem::exists(kept = folder / fmt::format("grimvale-{}.damaged.db", number)); number++) {
  }
  std::error_code error;
  for (size_t moved = 0; moved < parts.size(); moved++) {
    std::filesystem::rename(store.string() + parts[moved], kept.string() + parts[moved], error);
    if (!error) continue;
    // All of them stay where they were, or none.
    std::error_code ignored;
    while (moved-- > 0) std::filesystem::rename(kept.string() + parts[moved], store.string() + parts[moved], ignored);
    throw StoreError(fmt::format("Cannot set {} aside: {}.", store.string(), error.message()), StoreFault::ReadOnly);
  }
  return kept.string() + parts.front();
}

void EmbeddedClient::EndFrame(double seconds) {
  frameSeconds += seconds;
  QueuedClient::EndFrame(seconds);
}

int64_t EmbeddedClient::Now() const {
  return skipped + (startTime ? *startTime + std::llround(frameSeconds * 1000) : SystemTime());
}

void EmbeddedClient::SetReachable(bool value) {
  Flush();
  reachable = value;
  // The game learns of the change from this request, even while it asks nothing itself.
  Send({Operation::Ready}, {});
}

void EmbeddedClient::SetStatus(int64_t status) {
  Operate({Operation::Write, {layout::settingsDatabase, layout::serverStatus}, std::to_string(status)});
}

void EmbeddedClient::SetRequiredVersion(const std::string& version) {
  Operate({Operation::Write, {layout::settingsDatabase, layout::requiredVersion}, fmt::format("\"{}\"", version)});
}

std::vector<std::string> EmbeddedClient::KeptPlayers() {
  if (!inherited) return {};
  nlohmann::json users;
  try {
    users = nlohmann::json::parse(Operate({Operation::Read, {layout::savesDatabase, layout::users}}));
  } catch (const StoreError&) {
    throw;
  } catch (const std::exception& error) {
    throw StoreError(fmt::format("Cannot read the saves in {}: {}", fileName, error.what()), StoreFault::Damaged);
  }
  std::vector<std::pair<int64_t, std::string>> played;
  for (const auto& [identifier, tree] : users.items()) {
    const auto lastOnline = nlohmann::json::json_pointer("/PlayerSave/Player/LastOnline");
    // A first run writes its player record with its first records, so a tree without one is a damaged player's, who is still
    // one to resume: his load refuses him rather than a new player burying him. Undated, he comes after those who are.
    const bool dated = tree.is_object() && tree.contains(lastOnline) && tree.at(lastOnline).is_number_integer();
    played.emplace_back(dated ? tree.at(lastOnline).get<int64_t>() : -1, identifier);
  }
  std::ranges::sort(played,
                    [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<std::string> identifiers;
  for (auto& [lastOnline, identifier] : played) identifiers.push_back(std::move(identifier));
  return identifiers;
}

bool EmbeddedClient::KnowsPlayer(const std::string& identifier) {
  if (!IsPlayerIdentifier(identifier)) return false;
  const std::string tree = fmt::format("{}/{}", layout::users, identifier);
  try {
    // The player record alone is enough, and costs little; only a tree that lacks it is read whole.
    return Operate({Operation::Read, {layout::savesDatabase, tree + "/PlayerSave"}}) != "null" ||
           Operate({Operation::Read, {layout::savesDatabase, tree}}) != "null";
  } catch (const StoreError&) {
    throw;
  } catch (const std::exception&) {
    // Rows that are there but damaged are still his, and his load says so.
    return true;
  }
}

std::string EmbeddedClient::Operate(const Request& request) {
  Flush();
  return service.Operate(request, Now());
}

QueuedClient::Courier EmbeddedClient::MakeCourier() {
  return [this, now = Now(), reachable = reachable](const std::vector<Request>& requests) {
    if (!reachable) throw std::runtime_error("The server cannot be reached.");
    return service.Execute(requests, now);
  };
}

}  // namespace backend
