#include "backend/client/EmbeddedClient.h"
#include "backend/service/Service.h"
#include "common/ServerProcess.h"
#include "drive/Command.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/Cloud.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

void OperateEmbedded(backend::EmbeddedClient& server, Words& words) {
  const std::string what = words.Text();
  if (what == "up" || what == "down") {
    server.SetReachable(what == "up");
  } else if (what == "status") {
    server.SetStatus(ParseInt64(words.Text()).value());
  } else if (what == "version") {
    server.SetRequiredVersion(words.Text());
  } else if (what == "write") {
    const std::string database = words.Text();
    std::string path = words.Text();
    if (path.starts_with("~/")) path = "users/" + Cloud::Get().StoredIdentifier() + path.substr(1);
    server.Operate({backend::Operation::Write, {database, path}, ReplaceAll(words.Rest(), "'", "\"")});
  } else {
    throw DriveError("the embedded backend cannot do that");
  }
}

void OperateReal(ServerProcess& server, Words& words) {
  const std::string what = words.Text();
  if (what == "up") return server.Start();
  if (what == "down") return server.Kill();
  if (what == "blacklist") return server.Operate({what, SaveHandler::Instance()->UserGuid()});
  if (what == "season-end") return server.Operate({what, std::to_string(backend::SystemTime())});
  server.Operate({what, words.Text()});
}

}  // namespace

DRIVE_COMMAND(skip, "HOURS: leaves the game in the background for that long") {
  driver.Skip(std::chrono::milliseconds(ToInt<int64_t>(words.Number() * 3.6e6)));
}

DRIVE_COMMAND(
    server,
    "up | down | status N | version X.Y.Z; embedded: write DATABASE PATH JSON (with ' for \", and a PATH from ~/ below the "
    "player's node); with --serve: blacklist "
    "(this player) | season-end (now)") {
  run.server ? OperateReal(*run.server, words) : OperateEmbedded(driver.Embedded(), words);
}

DRIVE_COMMAND(score, "TIER NAME: gives the player that name, and reports that tier as reached") {
  const int tier = words.Integer();
  PlayerSaveData::GetPlayerSaveData()->SetName(words.Rest());
  const Task<> report = LeaderboardManager::Instance->ReportTier(tier);
  driver.Until([&] { return report.IsDone(); });
}

}  // namespace grimvale
