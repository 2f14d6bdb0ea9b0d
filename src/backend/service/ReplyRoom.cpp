#include "backend/service/ReplyRoom.h"

namespace backend {

bool ReplyRoom::Lease::Take(size_t bytes) {
  // A read that finds nothing holds nothing: counted, it would leave its network in the room for good, as nothing is given back.
  if (bytes == 0) return true;
  const std::scoped_lock lock(room.mutex);
  const auto found = room.byNetwork.find(network);
  const size_t ours = found == room.byNetwork.end() ? 0 : found->second;
  const size_t limit = taken + bytes <= smallBytes ? room.total : room.total - room.total / 8;
  if (room.held + bytes > limit || ours + bytes > room.eachNetwork) return false;
  room.held += bytes;
  room.byNetwork[network] = ours + bytes;
  taken += bytes;
  return true;
}

size_t ReplyRoom::Networks() {
  const std::scoped_lock lock(mutex);
  return byNetwork.size();
}

void ReplyRoom::Lease::GiveBack() {
  if (taken == 0) return;
  const std::scoped_lock lock(room.mutex);
  room.held -= taken;
  if (const auto found = room.byNetwork.find(network); (found->second -= taken) == 0) room.byNetwork.erase(found);
  taken = 0;
}

}  // namespace backend
