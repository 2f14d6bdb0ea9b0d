#include "backend/http/Deadlines.h"

#include <sys/socket.h>

#include <condition_variable>

namespace backend {
namespace {

/// How late a drop may come.
constexpr auto checkEvery = std::chrono::milliseconds(200);

}  // namespace

void ResetOnClose(int socket) {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

Deadlines::Deadlines() : watcher([this](const std::stop_token& stop) { Run(stop); }) {}

void Deadlines::Add(const void* connection, int socket, Clock::time_point due) {
  const std::scoped_lock lock(mutex);
  watches[connection] = {socket, due, true};
}

void Deadlines::Arm(const void* connection, Clock::time_point due) {
  const std::scoped_lock lock(mutex);
  if (const auto found = watches.find(connection); found != watches.end()) found->second = {found->second.socket, due, true};
}

void Deadlines::Disarm(const void* connection) {
  const std::scoped_lock lock(mutex);
  if (const auto found = watches.find(connection); found != watches.end()) found->second.armed = false;
}

void Deadlines::Forget(const void* connection) {
  const std::scoped_lock lock(mutex);
  watches.erase(connection);
}

void Deadlines::Run(const std::stop_token& stop) {
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  while (!stop.stop_requested()) {
    wake.wait_for(lock, stop, checkEvery, [] { return false; });
    const auto now = Clock::now();
    for (auto& [connection, watch] : watches) {
      if (!watch.armed || watch.due > now) continue;
      // The server's loop then sees the connection end, and closes it as it would any other. A client so late has not read
      // what it was sent either.
      ResetOnClose(watch.socket);
      shutdown(watch.socket, SHUT_RDWR);
      watch.armed = false;
    }
  }
}

}  // namespace backend
