/*
 * Runs the content checks, or draws one contact sheet instead, and turns the number of logged
 * errors into the exit code. Checks hand back no result: they report through the log, where a sink
 * in main counts the errors, so the sink has to exist before the content is loaded. Every check
 * and sheet works in a new scene, but all of them share one set of assets.
 */
#include <CLI/CLI.hpp>

#include "content/ContentCheck.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/core/Random.h"
#include "engine/platform/GlSurface.h"
#include "engine/render/sprites/Png.h"
#include "engine/scene/Scene.h"
#include "game/data/tables/GameDataManager.h"
#include "game/services/Stage.h"
#include "game/shell/StartingContent.h"

using namespace grimvale;

namespace {

/// The content, with what the game starts from loaded.
struct Content {
  Content(const std::vector<std::string>& roots, const std::vector<std::string>& without) : assets(roots) {
    // Files are removed before anything is loaded, so the starting content is also built without
    // them.
    for (const std::string& path : without) assets.files.Remove(path);
    starting = LoadStartingContent(assets, {});
    starting.tables->Initialize();
  }

  Assets assets;
  StartingContent starting;
};

/// Runs some work on a scene of its own; what it throws is logged.
void InFreshScene(Assets& assets, const std::string& what, const std::function<void(Scene&)>& work) {
  // Seeding before each piece of work keeps a check's random draws the same whether it runs alone
  // through --only or after others.
  Rng().Seed(1);
  Scene scene(assets);
  const Stage stage(scene);
  Guarded(what, [&] { work(scene); });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Checks all of Grimvale's content, or draws a contact sheet of some.");
  std::string only, sheet, out = "sheet.png";
  std::vector<std::string> names, roots = ShippedContentRoots(), overlays, without;
  app.add_option("--only", only, "Runs this one check")->check(CLI::IsMember(ContentChecks()));
  app.add_option("--overlay", overlays, "A folder whose files replace or add to the shipped ones");
  app.add_option("--without", without, "A file or folder of the content, such as tables/RuneData.json, to check without");
  app.add_option("--sheet", sheet, "Draws this kind of content instead of checking")->check(CLI::IsMember(ContactSheets()));
  app.add_option("--out", out, "The sheet's file");
  app.add_option("names", names, "What the sheet shows; by default everything");
  CLI11_PARSE(app, argc, argv);

  int errors = 0;
  const LogSink counter([&](LogLevel level, std::string_view) {
    errors += level == LogLevel::Error;
    return false;
  });
  // Overlays follow the shipped roots, in the order in which the command line gives them.
  roots.insert(roots.end(), overlays.begin(), overlays.end());

  if (!sheet.empty()) {
    Guarded("sheet", [&] {
      // Only drawing needs a surface. It is declared before the content, so it also outlives it.
      const GlSurface surface;
      Content content(roots, without);
      InFreshScene(content.assets, sheet, [&](Scene& scene) { SavePng(ContactSheets()[sheet](scene, names), out); });
    });
    return errors ? 1 : 0;
  }

  Content content(roots, without);
  if (!content.starting.usable) {
    // The checks would only meet the same holes again, in every template and row that leads to them.
    fmt::print("{} errors in the content that the game starts from; the rest is checked once they are mended\n", errors);
    return 1;
  }
  for (const auto& [name, check] : ContentChecks()) {
    // With no --only the name is empty, and every check runs.
    if (only.empty() || only == name) InFreshScene(content.assets, name, check);
  }
  fmt::print("{} errors in the content\n", errors);
  return errors ? 1 : 0;
}
