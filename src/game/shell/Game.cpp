#include "game/shell/Game.h"

#include "backend/client/EmbeddedClient.h"
#include "backend/http/HttpClient.h"
#include "engine/assets/ShippedContent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/services/Cloud.h"
#include "game/services/saves/CloudDatabaseSetting.h"
#include "game/shell/StartingContent.h"

namespace grimvale {
namespace {

std::unique_ptr<backend::Client> MakeClient(const LaunchOptions& options) {
  using namespace backend;
  if (!options.backendUrl.empty()) return std::make_unique<HttpClient>(HttpSettings{options.backendUrl, options.dataFolder});
  return std::make_unique<EmbeddedClient>(EmbeddedSettings{options.dataFolder, options.startTime});
}

}  // namespace

Game::Game(LaunchOptions launch) : options(std::move(launch)), assets(ShippedContentRoots()) {
  StartingContent& starting = scene.Get<StartingContent>();
  starting = LoadStartingContent(assets, options.dataFolder, options.rootTemplate);
  if (!starting.problems.empty()) throw ContentRefused(starting.problems);
  if (options.backendUrl.empty()) options.backendUrl = assets.Get<CloudDatabaseSetting>("CloudDatabaseSetting").serverURL;
  scene.Get<Cloud>().Connect(MakeClient(options), options.dataFolder, options.backendUrl);
  scene.Get<Preferences>().Open(options.dataFolder / "preferences.json");
}

Game::~Game() {
  scene.Quit();
  scene.Get<Preferences>().Flush();
}

void Game::Begin() { scene.Instantiate(options.rootTemplate); }

}  // namespace grimvale
