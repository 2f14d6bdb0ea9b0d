#include "backend/service/SharedRoom.h"

namespace backend {

bool SharedRoom::Lease::Fits(size_t bytes) const {
  const auto found = room.byNetwork.find(network);
  const size_t ours = found == room.byNetwork.end() ? 0 : found->second;
  const size_t keptPart = room.smallBytes > 0 ? room.total / 8 : 0;
  const bool small = taken + bytes <= room.smallBytes;
  if (room.held + bytes > room.total - (small ? 0 : keptPart) || ours + bytes > room.eachNetwork) return false;
  // Of the kept part, a network takes no more than one small lease's worth, so that a few that hold many small answers
  // cannot fill it.
  return room.held + bytes <= room.total - keptPart || ours + bytes <= room.smallBytes;
}

bool SharedRoom::Lease::Take(size_t bytes) {
  // A take of nothing holds nothing: counted, it would leave its network in the room for good, as nothing is given back.
  if (bytes == 0) return true;
  const std::scoped_lock lock(room.mutex);
  if (!Fits(bytes)) return false;
  room.held += bytes;
  room.byNetwork[network] += bytes;
  taken += bytes;
  return true;
}

bool SharedRoom::Lease::HasRoom() {
  const std::scoped_lock lock(room.mutex);
  return Fits(1);
}

size_t SharedRoom::Networks() {
  const std::scoped_lock lock(mutex);
  return byNetwork.size();
}

void SharedRoom::Lease::GiveBack() {
  if (taken == 0) return;
  const std::scoped_lock lock(room.mutex);
  room.held -= taken;
  if (const auto found = room.byNetwork.find(network); (found->second -= taken) == 0) room.byNetwork.erase(found);
  taken = 0;
}

}  // namespace backend
