#pragma once

#include <sys/types.h>

#include <thread>

#include "common/Samples.h"

namespace grimvale::attack {

/// Asks for the server's time every 20 ms until stopped, as another player's game would.
struct Bystander {
  explicit Bystander(int port);
  /// Stops it, and gives the longest wait in milliseconds.
  double Stop();

  Samples waits;
  int unanswered = 0;
  std::jthread asking;
};

/// The most memory that the process has ever held, in MiB, from the kernel's count.
double PeakMebibytes(pid_t process);

}  // namespace grimvale::attack
