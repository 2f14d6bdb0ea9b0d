/*
 * Prints the faults found in the current scene, then throws a DriveError if there were some,
 * unless "report" was given.
 */
#include "common/Tidiness.h"
#include "drive/Command.h"

namespace grimvale {

DRIVE_COMMAND(tidy,
              "[report]: fails when a shown text runs over its room, off the screen or into another, reads as a missing "
              "translation, or a button is smaller than a thumb; with report it only lists them") {
  const bool reporting = words.Take("report");
  const std::vector<std::string> faults = Untidiness(driver.GetScene());
  for (const std::string& fault : faults) fmt::print("  {}\n", fault);
  // Thrown after the loop, so a failing run has already listed its faults.
  if (!faults.empty() && !reporting) throw DriveError(fmt::format("the screen is untidy in {} places", faults.size()));
}

}  // namespace grimvale
