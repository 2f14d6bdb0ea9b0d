#pragma once

#include <optional>
#include <string>
#include <vector>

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
  /// False for a foe that has not been hurt for a while of fighting, as one in a wall or behind a ring of spikes, and for a drop
  /// that has been walked to for as long.
  bool IsWorthIt(const void* quarry, float health);

  Driver& driver;
  /// The foe fought or the drop walked to, since when, and his health then; and those given up on in this area. Only compared,
  /// never touched.
  const void* quarry = nullptr;
  float quarrySince = 0, quarryHealth = 1;
  std::vector<const void*> givenUp;
  std::string givenUpIn;
};

}  // namespace grimvale
