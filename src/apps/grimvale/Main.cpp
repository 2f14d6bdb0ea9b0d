/*
 * Starts the game: it reads the options, opens a window and runs the game's scene in it until the
 * window's loop ends. When the content is refused, the same window and painter show a screen with
 * the problems instead, and the process exits with 1, as it does after other exceptions.
 */
#include <CLI/CLI.hpp>

#include "engine/audio/Audio.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/LargePages.h"
#include "engine/platform/Window.h"
#include "engine/render/FramePainter.h"
#include "game/shell/Game.h"
#include "game/shell/RefusalScreen.h"
#include "game/shell/StartingContent.h"

using namespace grimvale;

int main(int argc, char** argv) {
  engine::BackHeapWithLargePages();
  CLI::App app("Grimvale: drag to steer, lift to cast.");
  LaunchOptions options{.dataFolder = Desktop::DataFolder("grimvale")};
  bool verbose = false;
  // A string for the parser to fill, copied back into the options after parsing.
  std::string data = options.dataFolder;
  app.add_option("--data", data, "The folder for the save and the preferences")->capture_default_str();
  app.add_option("--backend", options.backendUrl, "The address of a Grimvale server; by default the game runs its own");
  app.add_flag("--verbose", verbose, "Prints the log's information lines too");
  CLI11_PARSE(app, argc, argv);
  EnableInfoLog(verbose);
  options.dataFolder = data;

  try {
    Window window("Grimvale");
    FramePainter painter;
    // Nested so that `window` and `painter` outlive the failed game and can still show the
    // refusal.
    try {
      Game game(options);
      window.Attach(game.scene);
      game.scene.Get<Audio>().OpenDevice();
      game.Begin();
      window.Run(game.scene, [&] { painter.Paint(game.scene); });
    } catch (const ContentRefused& refused) {
      // Each line has been logged already.
      RefusalScreen screen(refused.problems);
      // The game and its scene are already destroyed here, so the window needs a new scene before
      // it runs again.
      window.Attach(screen.scene);
      screen.Begin();
      window.Run(screen.scene, [&] { painter.Paint(screen.scene); });
      return 1;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
