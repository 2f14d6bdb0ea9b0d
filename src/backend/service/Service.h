#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "backend/Request.h"
#include "backend/store/Store.h"

namespace backend {

/// What the operator chooses.
struct ServiceSettings {
  /// The lowest version that a new store lets play.
  std::string requiredVersion = "1.0.0";
  std::chrono::milliseconds seasonLength = std::chrono::days(30);
};

/// The backend's rules, the same inside the game and behind a server. All its state is in the store, and the time, in Unix
/// milliseconds, comes from its caller. One thread uses it at a time.
class Service {
 public:
  /// Opens a new store for play: status 200, a required version and a running season. Throws a StoreError.
  Service(std::unique_ptr<Store> store, const ServiceSettings& settings, int64_t now);

  /// Answers the requests in order, in one transaction. One that is refused changes nothing and does not stop the others.
  /// Throws a StoreError when none of them took effect.
  std::vector<Reply> Execute(std::span<const Request> requests, int64_t now);

 private:
  std::unique_ptr<Store> store;
};

/// This machine's time in Unix milliseconds.
int64_t SystemTime();

}  // namespace backend
