#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "backend/Request.h"
#include "backend/store/Store.h"

namespace backend {

/// What the replies to one batch may hold in all. A batch that asks for more is refused whole, and none of it is done.
inline constexpr size_t maxReplyBytes = 16 << 20;
/// The room of each player's tree on a server, keys and values together.
inline constexpr size_t maxTreeBytes = 4 << 20;

/// What the operator chooses.
struct ServiceSettings {
  /// The lowest version that a new store lets play.
  std::string requiredVersion = "1.0.0";
  std::chrono::milliseconds seasonLength = std::chrono::days(30);
  /// Mails a password reset's code, or throws. Without it passwords cannot be reset.
  std::function<void(const std::string& email, const std::string& code)> mailResetCode;
};

enum class Sender {
  /// The game that embeds the service, or the operator.
  Trusted,
  /// Anyone on the network: needs credentials, and has only a player's rights.
  Remote,
};

/// The backend's rules, the same inside the game and behind a server. All its state is in the store, and the time, in Unix
/// milliseconds, comes from its caller. Safe on any thread.
class Service {
 public:
  /// Opens a new store for play: status 200, a required version and a running season. Throws a StoreError.
  Service(std::unique_ptr<Store> store, ServiceSettings settings, int64_t now);

  /// Closes a season that has ended, then answers the requests in order, all in one transaction. One that is refused does not
  /// stop the others. Throws a StoreError when none of them took effect.
  std::vector<Reply> Execute(std::span<const Request> requests, int64_t now, Sender sender = Sender::Trusted);
  /// The operator's way in: one request's JSON, or its refusal thrown.
  std::string Operate(const Request& request, int64_t now);

 private:
  std::unique_ptr<Store> store;
  const ServiceSettings settings;
  std::mutex storeMutex;
};

/// This machine's time in Unix milliseconds.
int64_t SystemTime();

}  // namespace backend
