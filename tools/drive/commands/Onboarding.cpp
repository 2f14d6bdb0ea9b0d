#include "drive/Command.h"
#include "game/data/saves/TutorialSaveData.h"

namespace grimvale {

DRIVE_COMMAND(tutored,
              "[kills]: marks the tutorial's four hints as seen; with \"kills\", its first twenty kills too, so that each kill "
              "from then on drops what the area's table rolls, as for a player in play") {
  driver.SkipTutorial();
  if (!words.Take("kills")) return;
  const auto record = TutorialSaveData::Find();
  // The count stops one past the last kill of the onboarding, which is how the game itself marks their end.
  while (record->KillCount <= 20) record->AddKillCount();
  record->Store();
}

}  // namespace grimvale
