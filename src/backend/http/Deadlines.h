#pragma once

#include <chrono>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_map>

namespace backend {

/// Makes the close of a socket reset its connection, so that the kernel drops at once what its client has not read, rather than
/// keeping it for minutes while it tries to deliver it.
void ResetOnClose(int socket);

/// Drops each connection whose request has not arrived whole by its deadline, however slowly its bytes keep coming.
/// Safe on any thread.
class Deadlines {
 public:
  using Clock = std::chrono::steady_clock;

  Deadlines();

  /// Watches a new connection, known by any pointer that stays its own until it is forgotten, from now on.
  void Add(const void* connection, int socket, Clock::time_point due);
  /// Gives a connection that is watched a new deadline.
  void Arm(const void* connection, Clock::time_point due);
  /// While the server answers, the client waits for nobody.
  void Disarm(const void* connection);
  /// Called before its socket closes, so that a later connection given the same number is never shut.
  void Forget(const void* connection);

 private:
  struct Watch {
    int socket;
    Clock::time_point due;
    bool armed;
  };

  void Run(const std::stop_token& stop);

  std::mutex mutex;
  std::unordered_map<const void*, Watch> watches;
  /// Last, so that it stops first.
  std::jthread watcher;
};

}  // namespace backend
