#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "backend/client/FolderLock.h"
#include "backend/client/QueuedClient.h"
#include "backend/service/Service.h"

namespace backend {

struct EmbeddedSettings {
  /// The player's data folder, made if it is missing.
  std::filesystem::path folder;
  /// Makes a run repeatable: the time starts at this Unix millisecond and advances with the frames alone, and every answer
  /// comes in the next frame. Without it the time is the machine's.
  std::optional<int64_t> startTime;
  /// Whether the folder is known to hold a save, as when the device has stored a player's identifier. Its store is then never
  /// made afresh: a missing or empty file is refused as damaged.
  bool holdsSave = false;
  ServiceSettings service;
};

/// The service inside the game's process, on a SQLite file. Whoever holds it as this class is its operator, too.
class EmbeddedClient final : public QueuedClient {
 public:
  static constexpr const char* fileName = "grimvale.db";

  /// Throws a StoreError, and destroys nothing, when the folder is in use or read-only or its file is damaged or no database of
  /// ours.
  explicit EmbeddedClient(const EmbeddedSettings& settings);
  ~EmbeddedClient() override;

  /// Moves the folder's store, with its log, the log's index and its journal, to a name of its own beside it, so that the next
  /// client starts a new one. Gives the store's new name (its log's, when only that was left), or nothing when there was none
  /// of them. Only while no client has the folder open; throws a StoreError.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& folder);

  void EndFrame(double seconds) override;
  /// Those of the store as an earlier run left it: none for a store that this run made. Throws a StoreError when the saves
  /// cannot be read.
  std::vector<std::string> KeptPlayers() override;
  bool KnowsPlayer(const std::string& identifier) override;

  /// The service's time in Unix milliseconds.
  int64_t Now() const;
  void SkipTime(std::chrono::milliseconds span) { skipped += span.count(); }
  /// Cuts or restores the connection, as a network would.
  void SetReachable(bool value);
  /// 200 opens the game; anything else is the end of a maintenance in Unix milliseconds.
  void SetStatus(int64_t status);
  void SetRequiredVersion(const std::string& version);
  /// Flushes, then runs one request at once, whether or not the connection is cut. Gives its JSON or throws its error.
  std::string Operate(const Request& request);

 private:
  Courier MakeCourier() override;

  FolderLock lock;
  /// Whether an earlier run left the store.
  const bool inherited;
  const std::optional<int64_t> startTime;
  double frameSeconds = 0;
  int64_t skipped = 0;
  bool reachable = true;
  Service service;
};

}  // namespace backend
