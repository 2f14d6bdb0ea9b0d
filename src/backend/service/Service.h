#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Request.h"
#include "backend/service/Accounts.h"
#include "backend/service/SharedRoom.h"
#include "backend/store/Store.h"

namespace backend {

/// What the replies to one remote batch may hold in all. A batch that asks for more is refused whole, and none of it is done.
inline constexpr size_t maxReplyBytes = 16 << 20;
/// What the replies of a batch may hold and still be small: a player's saves, and the running season's leaderboard that a game
/// reads at its start while it has up to about 15,000 entries. The last eighth of the room for replies is kept for such.
inline constexpr size_t smallReplyBytes = 1 << 20;
/// What the writes of one remote batch may put in all: each written node, and each member of a stored object that a write
/// below it spreads over rows of their own. A batch that would put more is refused whole, and none of it is done.
inline constexpr size_t maxBatchRows = 16384;
/// The room of each player's tree on a server, keys and values together.
inline constexpr size_t maxTreeBytes = 4 << 20;
/// What the requests of one remote batch may read of the store in all, the replies' rows among them. A row that is read for a
/// write may be parsed while the store is locked, which takes far longer than copying it. A batch that would read more is
/// refused whole, and none of it is done.
inline constexpr size_t maxBatchReadBytes = maxReplyBytes + maxTreeBytes;
/// Ends a remote batch whose replies would hold more than `maxReplyBytes`, that would put more than `maxBatchRows` rows or
/// read more than `maxBatchReadBytes`, or whose writes would count the room of saves that hold more than `maxReplyBytes`.
/// Smaller batches of the same requests may pass; a write alone is always counted.
struct TooMuchAsked : std::runtime_error {
  /// For the replies.
  TooMuchAsked();
  explicit TooMuchAsked(const std::string& why) : std::runtime_error(why) {}
};
/// Ends a batch, having done none of it, while the replies that a server holds for its clients leave no room for this one's. It
/// may be sent again later.
struct NoRoomForReplies : std::runtime_error {
  NoRoomForReplies() : std::runtime_error("The server holds too many large answers now.") {}
};
/// What the operator chooses.
struct ServiceSettings {
  /// The lowest version that a new store lets play.
  std::string requiredVersion = "1.0.0";
  std::chrono::milliseconds seasonLength = std::chrono::days(30);
  /// Hands a password reset's code on to be mailed to `email`, for the sender at `network` (empty for a trusted one). Without
  /// it passwords cannot be reset. It should return before the mail is sent: only an address with an account gets a mail, so
  /// an answer that waited for it, or told that it failed, would tell who has an account.
  std::function<void(const std::string& email, const std::string& code, const std::string& network)> mailResetCode;
  /// Hides the e-mail and network addresses in the throttle's rows. Servers that share a database should share it. Without one,
  /// each service makes its own, and forgets what it counted when it stops.
  std::string throttleKey;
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
  /// stop the others. Throws a StoreError when none of them took effect, and TooMuchAsked, having done none of them, when a
  /// remote sender asks for more than one answer may hold or one batch may write. A remote sender's network address, when it
  /// is given, has budgets for what costs the service much, or makes identities. What the reads find is taken from `replies`,
  /// when it is given, which throws NoRoomForReplies, having done nothing, when it is full; the lease keeps it until the caller
  /// has sent the answer.
  /// `proven`, when it is given, holds what PreparePasswords gave for these requests, each proof done; otherwise the passwords
  /// are hashed here, a few at a time.
  std::vector<Reply> Execute(std::span<const Request> requests, int64_t now, Sender sender = Sender::Trusted,
                             const std::string& address = {}, SharedRoom::Lease* replies = nullptr,
                             std::span<const PasswordProof> proven = {});
  /// Finds out, in a short transaction, what the password requests among `requests` need hashed or checked, and spends the
  /// budgets of the sender's network for them. One proof for each request; the caller does each whose work is not None, as
  /// it chooses, and hands them to Execute.
  std::vector<PasswordProof> PreparePasswords(std::span<const Request> requests, int64_t now, Sender sender,
                                              const std::string& address);
  /// The operator's way in: one request's JSON, or its refusal thrown.
  std::string Operate(const Request& request, int64_t now);

 private:
  /// Does the costly part of the password requests, before the store is locked.
  std::vector<PasswordProof> ProvePasswords(std::span<const Request> requests, int64_t now, Sender sender,
                                            const std::string& address);

  std::unique_ptr<Store> store;
  const ServiceSettings settings;
  std::mutex storeMutex;
  /// Each hash holds 64 MiB and a core for a tenth of a second.
  std::counting_semaphore<> hashing{4};
};

/// This machine's time in Unix milliseconds.
int64_t SystemTime();

}  // namespace backend
