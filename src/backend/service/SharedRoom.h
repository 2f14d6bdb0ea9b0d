#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

/// What something that the server's clients share may hold in all, and for each network, so that clients which hold much of it
/// for long, as slow uploads and slowly read answers do, cannot fill its memory. Where takes of a small size are named, the last
/// eighth is kept for leases that stay within it, of which each network holds no more than one such lease's worth, so that those
/// who hold the rest turn nobody with a small need away. Safe on any thread.
class SharedRoom {
 public:
  SharedRoom(size_t total, size_t eachNetwork, size_t smallBytes = 0)
      : total(total), eachNetwork(eachNetwork), smallBytes(smallBytes) {}

  /// How many networks hold some of it now.
  size_t Networks();

  /// The part of the room that one client's exchange takes, until it is given back.
  class Lease {
   public:
    Lease(SharedRoom& room, std::string network) : room(room), network(std::move(network)) {}
    ~Lease() { GiveBack(); }
    Lease(const Lease&) = delete;

    /// False, taking nothing, when there is no room for so much more.
    bool Take(size_t bytes);
    /// Whether it could take a byte more, so that a caller can tell before costly work whether any of it could be kept.
    bool HasRoom();
    void GiveBack();
    size_t Taken() const { return taken; }

   private:
    /// Whether the room, which must be locked, has so much more for this lease.
    bool Fits(size_t bytes) const;

    SharedRoom& room;
    const std::string network;
    size_t taken = 0;
  };

 private:
  const size_t total, eachNetwork, smallBytes;
  std::mutex mutex;
  size_t held = 0;
  std::unordered_map<std::string, size_t> byNetwork;
};

}  // namespace backend
