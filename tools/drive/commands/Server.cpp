/*
 * Drives the backend, and what the device keeps about it, to play out outages, foreign writes and
 * damaged files. The server command goes to a real server process when the run has one, and
 * otherwise to the backend embedded in the game. WriteOrder serves both, so a write reads the same
 * either way. The other commands skip time, spoil the preferences file or report a score.
 */
#include "backend/Secrets.h"
#include "backend/client/EmbeddedClient.h"
#include "backend/http/Transfer.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"
#include "backend/service/Throttle.h"
#include "backend/store/OpenStore.h"
#include "common/BusyGate.h"
#include "common/ServerProcess.h"
#include "drive/Command.h"
#include "game/data/saves/PlayerSaveData.h"
#include "game/services/Cloud.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/saves/SaveHandler.h"

namespace grimvale {
namespace {

/// A write straight into the store, past every check of the game, such as a damaged or foreign record would arrive by.
backend::Request WriteOrder(Words& words) {
  const std::string database = words.Text();
  std::string path = words.Text();
  // Dropping only the tilde keeps the slash: "~/profile" becomes "users/ID/profile", with ID the
  // stored identifier.
  if (path.starts_with("~/")) path = "users/" + Cloud::Get().StoredIdentifier() + path.substr(1);
  // Each apostrophe becomes a double quote, so {'a': 1} is sent as {"a": 1}. The JSON therefore
  // cannot hold an apostrophe of its own.
  return {backend::Operation::Write, {database, path}, ReplaceAll(words.Rest(), "'", "\"")};
}

void OperateEmbedded(backend::EmbeddedClient& server, Words& words) {
  const std::string what = words.Text();
  if (what == "up" || what == "down") {
    server.SetReachable(what == "up");
  } else if (what == "status") {
    server.SetStatus(ParseInt64(words.Text()).value());
  } else if (what == "version") {
    server.SetRequiredVersion(words.Text());
  } else if (what == "write") {
    server.Operate(WriteOrder(words));
  } else {
    throw DriveError("the embedded backend cannot do that");
  }
}

/// As many new players claim their identifiers from this device's network, each with a device of its own.
void Crowd(const ServerProcess& server, int players) {
  // Static, so that identifiers go on from one call to the next: "crowd 3" twice uses 0 to 2, then
  // 3 to 5. The server's process id fills the last part of the identifier.
  static int crowded = 0;
  std::vector<backend::Request> claims;
  for (int i = 0; i < players; i++, crowded++)
    claims.push_back({.operation = backend::Operation::Claim,
                      .identifier = fmt::format("{:08x}-0000-4000-8000-{:012x}", crowded, server.Pid()),
                      .credential = backend::NewSecret()});
  const auto response = backend::Transfer().Post(server.Url() + backend::wire::batchPath, backend::wire::WriteRequests(claims));
  if (response.status != 200) throw DriveError(fmt::format("the server answered the claims with {}", response.status));
}

/// As the network's budget of new identifiers fills again with time.
void Calm(const ServerProcess& server) {
  // Opens the server's database directly rather than asking over HTTP, and erases the rows in a
  // single read-write transaction.
  backend::OpenStore(server.Database())->Transact(backend::Store::Access::ReadWrite, [](backend::Transaction& rows) {
    rows.EraseRange(backend::budgets::claims.space, "", "\x7f");
  });
}

// Words handled here return early; any other is passed on to the server process with one argument.
// The gate may be null, and only busy and free need it.
void OperateReal(ServerProcess& server, BusyGate* gate, Words& words) {
  const std::string what = words.Text();
  if (what == "crowd") return Crowd(server, words.Integer());
  if (what == "busy" || what == "free") {
    if (!gate) throw DriveError("a launch that makes its server busy starts with the gate before it");
    if (what == "busy") return gate->Close(words.IsEmpty() ? "" : words.Rest());
    // Each try of the game that the gate turned away.
    const int most = words.Integer(), turnedAway = gate->Open();
    if (turnedAway > most) throw DriveError(fmt::format("the game was turned away {} times, more than {}", turnedAway, most));
    return;
  }
  if (what == "calm") return Calm(server);
  if (what == "up") return server.Start();
  if (what == "down") return server.Kill();
  if (what == "blacklist") return server.Operate({what, SaveHandler::Instance()->UserGuid()});
  if (what == "season-end") return server.Operate({what, std::to_string(backend::SystemTime())});
  if (what == "write") {
    // As the operator's commands do, beside the running server.
    backend::Service(backend::OpenStore(server.Database()), {}, backend::SystemTime())
        .Operate(WriteOrder(words), backend::SystemTime());
    return;
  }
  server.Operate({what, words.Text()});
}

}  // namespace

DRIVE_COMMAND(skip, "HOURS: leaves the game in the background for that long") {
  // An hour is 3.6 million milliseconds, so "1.5" skips 5,400,000 of them; fractions of an hour
  // are allowed.
  driver.Skip(std::chrono::milliseconds(ToInt<int64_t>(words.Number() * 3.6e6)));
}

DRIVE_COMMAND(
    server,
    "up | down | status N | version X.Y.Z | write DATABASE PATH JSON (with ' for \", and a PATH from ~/ below the "
    "player's node); with --serve: blacklist (this player) | season-end (now) | crowd N (new players claim from this network) | "
    "calm (the network may claim again) | busy [TEXT] (answers 503 to every request, or to those that hold TEXT) | free MOST "
    "(answers again, and fails if the game was turned away more often)") {
  // The gate goes along as a pointer because a run with a server need not have one.
  run.server ? OperateReal(*run.server, run.gate, words) : OperateEmbedded(driver.Embedded(), words);
}

DRIVE_COMMAND(preferences,
              "lose | damage | flip: deletes the game's preferences file, cuts it off in its middle, or changes the first digit "
              "of the stored identifier, as the next launch finds it") {
  const Path file = Cloud::Get().DataFolder() / "preferences.json";
  const std::string how = words.Text();
  if (how == "lose") {
    // A file that is already gone is no error here, since remove then just returns false.
    std::filesystem::remove(file);
  } else if (how == "damage") {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw DriveError("there are no preferences to damage");
    // Integer division rounds down: of 101 bytes the first 50 stay.
    if (!ReplaceFile(file, text->substr(0, text->size() / 2))) throw DriveError("the preferences cannot be written");
  } else if (how == "flip") {
    std::string text = ReadFile(file).value_or("");
    const size_t at = text.find(Cloud::Get().StoredIdentifier());
    // The emptiness test is needed because find returns 0, not npos, for an empty identifier, and
    // the flip would then hit the file's first byte. A missing file reads as empty text and ends
    // here too.
    if (Cloud::Get().StoredIdentifier().empty() || at == std::string::npos) throw DriveError("no identifier is stored");
    // The new digit always differs from the old: '0' becomes '1', and anything else becomes '0'.
    // The length stays the same, so the rest of the file is untouched.
    text[at] = text[at] == '0' ? '1' : '0';
    if (!ReplaceFile(file, text)) throw DriveError("the preferences cannot be written");
  } else {
    throw DriveError("the preferences can be lost, damaged or flipped");
  }
}

DRIVE_COMMAND(score, "TIER NAME: gives the player that name, and reports that tier as reached") {
  // The tier comes first because Rest takes all the words that remain, which lets the name hold
  // spaces.
  const int tier = words.Integer();
  PlayerSaveData::GetPlayerSaveData()->SetName(words.Rest());
  // Held in a local so that the task lives on while Until runs frames and asks whether it is done.
  const Task<> report = LeaderboardManager::Instance->ReportTier(tier);
  driver.Until([&] { return report.IsDone(); });
}

}  // namespace grimvale
