#include "game/shell/Game.h"

#include "backend/client/EmbeddedClient.h"
#include "engine/assets/ShippedContent.h"
#include "engine/platform/Preferences.h"
#include "game/services/Cloud.h"

namespace grimvale {

Game::Game(LaunchOptions launch) : options(std::move(launch)), assets(ShippedContentRoots()) {
  auto client = std::make_unique<backend::EmbeddedClient>(backend::EmbeddedSettings{options.dataFolder, options.startTime});
  scene.Get<Cloud>().Connect(std::move(client), options.dataFolder);
  scene.Get<Preferences>().Open(options.dataFolder / "preferences.json");
}

Game::~Game() {
  scene.Quit();
  scene.Get<Preferences>().Flush();
}

void Game::Begin() { scene.Instantiate(options.rootTemplate); }

}  // namespace grimvale
