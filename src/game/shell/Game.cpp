#include "game/shell/Game.h"

#include "backend/client/EmbeddedClient.h"
#include "backend/http/HttpClient.h"
#include "engine/assets/ShippedContent.h"
#include "engine/platform/Preferences.h"
#include "game/services/Cloud.h"

namespace grimvale {
namespace {

std::unique_ptr<backend::Client> MakeClient(const LaunchOptions& options) {
  using namespace backend;
  if (!options.backendUrl.empty()) return std::make_unique<HttpClient>(HttpSettings{options.backendUrl, options.dataFolder});
  return std::make_unique<EmbeddedClient>(EmbeddedSettings{options.dataFolder, options.startTime});
}

}  // namespace

Game::Game(LaunchOptions launch) : options(std::move(launch)), assets(ShippedContentRoots()) {
  scene.Get<Cloud>().Connect(MakeClient(options), options.dataFolder);
  scene.Get<Preferences>().Open(options.dataFolder / "preferences.json");
}

Game::~Game() {
  scene.Quit();
  scene.Get<Preferences>().Flush();
}

void Game::Begin() { scene.Instantiate(options.rootTemplate); }

}  // namespace grimvale
