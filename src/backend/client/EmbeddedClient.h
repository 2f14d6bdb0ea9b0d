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
  ServiceSettings service;
};

/// The service inside the game's process, on a SQLite file. Whoever holds it as this class is its operator, too.
class EmbeddedClient final : public QueuedClient {
 public:
  static constexpr const char* fileName = "grimvale.db";

  /// Throws a StoreError, and destroys nothing, when the folder is in use or read-only or its file is no database of ours.
  explicit EmbeddedClient(const EmbeddedSettings& settings);
  ~EmbeddedClient() override;

  void EndFrame(double seconds) override;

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
  const std::optional<int64_t> startTime;
  double frameSeconds = 0;
  int64_t skipped = 0;
  bool reachable = true;
  Service service;
};

}  // namespace backend
