#include "drive/Command.h"

namespace grimvale {

DRIVE_COMMAND(tutored, "marks the tutorial's four hints as seen") { driver.SkipTutorial(); }

}  // namespace grimvale
