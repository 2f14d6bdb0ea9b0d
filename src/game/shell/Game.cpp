#include "game/shell/Game.h"

#include "backend/Identifiers.h"
#include "backend/client/EmbeddedClient.h"
#include "backend/client/UnopenedClient.h"
#include "backend/http/HttpClient.h"
#include "engine/assets/ShippedContent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/shell/StartingContent.h"

namespace grimvale {
namespace {

/// A store that cannot be opened leaves a game that says why, instead of none.
std::unique_ptr<backend::Client> MakeClient(const LaunchOptions& options, bool holdsSave) {
  using namespace backend;
  try {
    if (!options.backendUrl.empty()) return std::make_unique<HttpClient>(HttpSettings{options.backendUrl, options.dataFolder});
    return std::make_unique<EmbeddedClient>(
        EmbeddedSettings{.folder = options.dataFolder, .startTime = options.startTime, .holdsSave = holdsSave});
  } catch (const StoreError& error) {
    LogError("{}", error.what());
    return std::make_unique<UnopenedClient>(error);
  }
}

}  // namespace

Game::Game(LaunchOptions launch) : options(std::move(launch)), assets(ShippedContentRoots()) {
  StartingContent& starting = scene.Get<StartingContent>();
  starting = LoadStartingContent(assets, options.dataFolder, options.rootTemplate);
  if (!starting.problems.empty()) throw ContentRefused(starting.problems);
  if (options.backendUrl.empty()) options.backendUrl = assets.Get<CloudDatabaseSetting>("CloudDatabaseSetting").serverURL;
  // The preferences come first: a device that has stored a player's identifier must find that player's save.
  Preferences& preferences = scene.Get<Preferences>();
  preferences.Open(options.dataFolder / "preferences.json");
  // Preferences that cannot be read may name a save all the same; an identifier that can name no player is damaged, and
  // names none.
  const bool holdsSave = !preferences.Problem().empty() ||
                         backend::IsPlayerIdentifier(preferences.GetString(Cloud::IdentifierKey(options.backendUrl)));
  scene.Get<Cloud>().Connect(MakeClient(options, holdsSave), options.dataFolder, options.backendUrl);
}

Game::~Game() {
  scene.Quit();
  scene.Get<Preferences>().Flush();
}

void Game::Begin() { scene.Instantiate(options.rootTemplate); }

}  // namespace grimvale
