#pragma once

#include <optional>

#include "common/Driver.h"

namespace grimvale {

class GameActor;
class HeroPlayer;

/// Plays with a player's gestures alone: fights what is near, collects what has dropped, and heads for the way on.
class Bot {
 public:
  explicit Bot(Driver& driver) : driver(driver) {}

  /// Plays until the time is up, `done` holds or a view covers the joystick, and then lifts the finger.
  void Play(float seconds, const std::function<bool()>& done = {});
  /// Walks to a point, without fighting. False when it is not reached in time; a change of area or a view ends the walk too.
  bool WalkTo(Vec3 goal, float seconds = 60);

 private:
  bool CanSteer();
  void Decide(HeroPlayer& hero);
  void Fight(HeroPlayer& hero, const GameActor& enemy);
  std::optional<Vec3> WayOn(const HeroPlayer& hero);
  /// Leans toward the next corner of the path, or rests where there is none.
  void Approach(Vec3 goal);
  void Rest();

  Driver& driver;
};

}  // namespace grimvale
