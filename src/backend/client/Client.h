#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/Request.h"
#include "backend/store/Store.h"

namespace backend {

/// The backend as the game sees it, from its main thread. Requests take effect in the order they were sent, and those of one
/// frame together or not at all. While the service is out of reach, writes wait for it and everything else fails.
class Client {
 public:
  /// Must not throw.
  using Callback = std::function<void(const Reply&)>;

  virtual ~Client() = default;

  /// Queues a request. Its callback, which may be empty, runs in the Pump of a later frame.
  virtual void Send(Request request, Callback onReply) = 0;
  /// Runs the callbacks of the answers that have arrived. Call it once a frame.
  virtual void Pump() = 0;
  /// Sends off the requests of a frame that took this many real seconds. Never waits.
  virtual void EndFrame(double seconds) = 0;
  /// Waits until everything sent so far is stored. False when some writes could not be; they stay queued.
  virtual bool Flush() = 0;

  /// Why the service is out of reach, in words for the player; empty while it is not.
  virtual const std::string& Outage() const = 0;
  bool IsConnected() const { return Outage().empty(); }
  /// During an outage that the store causes and not the network, what is wrong with it.
  virtual std::optional<StoreFault> OutageFault() const = 0;
  /// The players that this device has played as and could resume, the one that played last first.
  virtual std::vector<std::string> KeptPlayers() { return {}; }
  /// Whether this device holds what it needs to resume the player of that identifier: a store of its own that holds his tree, or
  /// the credential that a server knows him by. Throws a StoreError when that cannot be told.
  virtual bool KnowsPlayer(const std::string& identifier) { return !identifier.empty(); }
  /// The game leaves the player that it played as, who is then no longer among the kept ones when no store of this device
  /// holds them. Throws a StoreError when that cannot be kept.
  virtual void ForgetPlayer() {}
  /// Whether the service has rejected this client's credential itself, so that the player must log in again.
  virtual bool IsSignedOut() const = 0;
};

}  // namespace backend
