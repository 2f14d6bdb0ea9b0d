#include "backend/service/ReplyRoom.h"

namespace backend {

bool ReplyRoom::Lease::Take(size_t bytes) {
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

void ReplyRoom::Lease::GiveBack() {
  if (taken == 0) return;
  const std::scoped_lock lock(room.mutex);
  room.held -= taken;
  if (const auto found = room.byNetwork.find(network); (found->second -= taken) == 0) room.byNetwork.erase(found);
  taken = 0;
}

}  // namespace backend
