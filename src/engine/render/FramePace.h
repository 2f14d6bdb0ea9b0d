#pragma once

#include <array>

namespace engine {

/// Watches how long frames take and chooses how much of the wanted resolution the 3D image gets: less while they come slower
/// than the budget, more again once they are quick. The interface is always drawn sharp.
class FramePace {
 public:
  /// The least share of the wanted scale, on each axis: below it the picture turns to mush.
  static constexpr float kLeast = 0.6f;

  /// Takes the time since the frame before, in seconds, and gives the share for this one. A budget of 0 keeps it whole.
  float Next(double interval, double budget);
  float Share() const { return share; }

 private:
  /// Frames looked at before each change, so that one slow frame changes nothing.
  static constexpr int kRound = 8;

  std::array<double, kRound> intervals{};
  int count = 0;
  float share = 1;
};

}  // namespace engine
