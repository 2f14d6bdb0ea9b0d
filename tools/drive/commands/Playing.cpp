/*
 * Hands the hero to a Bot, either to play for a time or to walk to a goal. A goal that was asked
 * for and not reached throws DriveError, so a script stops there.
 */
#include "common/Bot.h"
#include "drive/Command.h"
#include "game/data/tables/AreaData.h"
#include "game/world/levels/LevelManager.h"

namespace grimvale {

DRIVE_COMMAND(
    bot, "SECONDS [to AREA]: fights, collects and heads for the exit; with an area, stops there and fails unless it is reached") {
  const float seconds = words.Number();
  const std::string area = words.Take("to") ? words.Rest() : "";
  // Right after the start button no area is built yet.
  const auto arrived = [&] {
    // The order matters: each test guards the next, so no null manager or area is dereferenced
    // while none is built.
    return LevelManager::instance && LevelManager::instance->MapIsReady && LevelManager::CurrentArea() &&
           LevelManager::CurrentArea()->Key == area;
  };
  // An empty function means no early stop, so without an area the bot gets only the time limit.
  Bot(driver).Play(seconds, area.empty() ? std::function<bool()>() : arrived);
  if (area.empty() || arrived()) return;
  throw DriveError("it only got to " + (LevelManager::CurrentArea() ? LevelManager::CurrentArea()->Key : "no area"));
}

DRIVE_COMMAND(walk, "NAME, or: to X Z; steers the hero to that object of the level, or to that point") {
  Vec3 goal;
  if (words.Take("to")) {
    // Braces evaluate from left to right, so X is read before Z; the height is set to zero.
    goal = {words.Number(), 0.f, words.Number()};
  } else {
    const std::string name = words.Rest();
    const GameObject& level = *LevelManager::instance->GetLevelContainer();
    const GameObject* object = level.FindDescendant(name) ? level.FindDescendant(name) : level.FindDescendant(name + "(Clone)");
    if (!object) throw DriveError("the level has no such object");
    goal = object->Position();
  }
  if (!Bot(driver).WalkTo(goal)) throw DriveError("the hero did not get there");
}

}  // namespace grimvale
