#include "backend/client/EmbeddedClient.h"
#include "drive/Command.h"

namespace grimvale {

DRIVE_COMMAND(skip, "HOURS: leaves the game in the background for that long") {
  driver.GetScene().SetPaused(true);
  driver.Embedded().SkipTime(std::chrono::milliseconds(ToInt<int64_t>(words.Number() * 3.6e6)));
  driver.GetScene().SetPaused(false);
  driver.Frames(6);
}

DRIVE_COMMAND(server, "up | down | status N | version X.Y.Z | write DATABASE PATH JSON (with ' for \")") {
  backend::EmbeddedClient& server = driver.Embedded();
  const std::string what = words.Text();
  if (what == "up" || what == "down") {
    server.SetReachable(what == "up");
  } else if (what == "status") {
    server.SetStatus(ParseInt64(words.Text()).value());
  } else if (what == "version") {
    server.SetRequiredVersion(words.Text());
  } else if (what == "write") {
    server.Operate({backend::Operation::Write, {words.Text(), words.Text()}, ReplaceAll(words.Rest(), "'", "\"")});
  } else {
    throw DriveError("the server cannot do that");
  }
}

}  // namespace grimvale
