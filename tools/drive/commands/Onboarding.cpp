#include "drive/Command.h"
#include "game/data/saves/TutorialSaveData.h"

namespace grimvale {

DRIVE_COMMAND(tutored, "marks the tutorial's four hints as seen") {
  const auto record = TutorialSaveData::Find();
  if (!record) throw DriveError("no save is loaded");
  record->DragToMoveCompleted = record->Forest1TutorialCompleted = record->EquipmentPickedUp = record->EquipmentEquipped = true;
  record->Store();
}

}  // namespace grimvale
