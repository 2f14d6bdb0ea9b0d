#pragma once

#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace backend {

/// Ends a batch, having done none of it, while the replies that a server holds for its clients leave no room for this one's. It
/// may be sent again later.
struct NoRoomForReplies : std::runtime_error {
  NoRoomForReplies() : std::runtime_error("The server holds too many large answers now.") {}
};

/// What the replies that a server is making and sending may hold in all, and for each network, so that clients which ask for
/// large answers and read them slowly cannot fill its memory. An eighth of it is kept for batches whose replies are small, as a
/// player's are, so that those who hold the rest turn nobody else away. Safe on any thread.
class ReplyRoom {
 public:
  /// What the replies of a batch may hold and still be small: a player's saves, and the running season's leaderboard that a
  /// game reads at its start while it has up to about 15,000 entries.
  static constexpr size_t smallBytes = 1 << 20;

  ReplyRoom(size_t total, size_t eachNetwork) : total(total), eachNetwork(eachNetwork) {}

  /// How many networks hold some of it now.
  size_t Networks();

  /// The part of the room that one batch's replies take, until it is given back.
  class Lease {
   public:
    Lease(ReplyRoom& room, std::string network) : room(room), network(std::move(network)) {}
    ~Lease() { GiveBack(); }
    Lease(const Lease&) = delete;

    /// False, taking nothing, when there is no room for so much more.
    bool Take(size_t bytes);
    void GiveBack();

   private:
    ReplyRoom& room;
    const std::string network;
    size_t taken = 0;
  };

 private:
  const size_t total, eachNetwork;
  std::mutex mutex;
  size_t held = 0;
  std::unordered_map<std::string, size_t> byNetwork;
};

}  // namespace backend
