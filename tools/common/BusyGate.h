#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace grimvale {

/// Stands between a game and its server on the loopback address, as the front of a crowded server would: while it is busy it
/// answers requests with 503, and otherwise passes them on. Each connection carries one request.
class BusyGate {
 public:
  explicit BusyGate(std::string serverUrl);
  ~BusyGate();
  BusyGate(const BusyGate&) = delete;

  std::string Url() const;
  /// Turns away every request whose body holds `part`, or every one when it is empty, and counts them afresh.
  void Close(std::string part);
  /// Passes everything on again; gives how many requests it turned away since it closed.
  int Open();

 private:
  void Serve();
  void Answer(int connection);
  bool TurnsAway(const std::string& body);

  const std::string serverUrl;
  const int listener;
  int port = 0;
  std::mutex mutex;
  bool busy = false;
  std::string busyPart;
  int turnedAway = 0;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

}  // namespace grimvale
