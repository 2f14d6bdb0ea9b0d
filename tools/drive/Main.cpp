/*
 * Plays a script as a series of launches, split at its restart and device lines. Each launch runs
 * in a child process, and the parent carries over the data folder, the root template, the seed and
 * the time at which the last launch ended. The first launch that fails ends the run and gives exit
 * code 1.
 */
#include <sys/mman.h>

#include <CLI/CLI.hpp>

#include "common/BusyGate.h"
#include "common/ChildProcess.h"
#include "common/ServerProcess.h"
#include "common/TempFolder.h"
#include "drive/Command.h"
#include "drive/Script.h"
#include "engine/core/Random.h"
#include "engine/platform/LargePages.h"

using namespace grimvale;

namespace {

std::string CommandList() {
  std::string list =
      "Commands, one a line:\n  include FILE\n  restart [HOURS]: quits, and launches the game again that much later\n"
      "  device NAME: quits, and launches the game on the data folder of that name; \"device .\" is the first\n"
      "  root TEMPLATE: as a launch's first line, starts from that template instead of the game's own\n";
  for (const auto& [name, command] : Commands()) list += fmt::format("  {} {}\n", name, command.usage);
  return list;
}

// Each test parses the line anew and compares the whole first word.
bool BeginsLaunch(const ScriptLine& line) { return Words(line.text).Take("restart") || Words(line.text).Take("device"); }

/// Each launch gets a process of its own, so that nothing but the data folder survives a restart. With a database it also gets a
/// server of its own, always at the same address.
bool RunLaunches(std::span<const ScriptLine> lines, LaunchOptions options, uint64_t seed, Int2 windowSize,
                 const std::string& database) {
  const Path firstDevice = options.dataFolder;
  // This temporary server serves only to find a port and is gone after the statement; each launch
  // then starts its own server on that port.
  const std::string port = database.empty() ? "" : ServerProcess(database, "0").Port();
  // The child writes its end time into shared memory. An ordinary variable would change only in
  // the child's copy, and the parent would not see it.
  int64_t& endTime =
      *static_cast<int64_t*>(mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  // The seed grows by one per launch, so launches differ in chance but a run can be repeated.
  for (;; seed++) {
    if (!lines.empty() && lines[0].text.starts_with("root ")) {
      // Set in the parent, so it stays in force for later launches until another root line
      // replaces it.
      options.rootTemplate = lines[0].text.substr(5);
      lines = lines.subspan(1);
    }
    const auto restart = std::ranges::find_if(lines, BeginsLaunch);
    const bool passed = RunInChildProcess([&] {
      Rng().Seed(seed);
      std::optional<ServerProcess> server;
      // Declared after the server, so it is destroyed first and does not outlive what it stands
      // before.
      std::optional<BusyGate> gate;
      // This changes the child's copy of the options, so the next launch starts from the original
      // address.
      if (!database.empty()) options.backendUrl = server.emplace(database, port).Url();
      // Only a launch that makes its server busy goes through the gate, so that every other one meets the server itself.
      const bool busies = std::ranges::any_of(lines.begin(), restart,
                                              [](const ScriptLine& line) { return line.text.starts_with("server busy"); });
      if (server && busies) options.backendUrl = gate.emplace(server->Url()).Url();
      return RunScript({lines.begin(), restart}, options, windowSize, server ? &*server : nullptr, gate ? &*gate : nullptr,
                       endTime);
    });
    if (!passed || restart == lines.end()) return passed;
    Words words(restart->text);
    // Taking the first word also moves a restart on to its hours. Device names are resolved
    // against the first folder, not the current one, which is why "device ." leads back to it.
    if (words.Text() == "device") options.dataFolder = firstDevice / words.Text();
    // Hours become milliseconds: "restart 1.5" adds 5,400,000 to the end time, and no number adds
    // nothing.
    options.startTime = endTime + ToInt<int64_t>((words.IsEmpty() ? 0 : words.Number()) * 3.6e6);
    lines = {restart + 1, lines.end()};
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::BackHeapWithLargePages();
  CLI::App app("Plays Grimvale from a script, without a window.");
  app.footer(CommandList());
  std::string script, data, backendUrl;
  uint64_t seed = 1;
  int64_t now = kDefaultNow;
  std::pair<int, int> size{1080, 1920};
  bool verbose = false, serve = false;
  app.add_option("--data", data, "The data folder; by default a new one that is thrown away");
  app.add_option("--seed", seed, "The seed of all chance");
  app.add_option("--now", now, "The embedded backend's time at the start, in Unix milliseconds");
  auto* address = app.add_option("--backend", backendUrl, "A server's address");
  app.add_flag("--serve", serve, "Plays against a grimvale-server of its own, on a new SQLite file or on GRIMVALE_TEST_POSTGRES")
      ->excludes(address);
  app.add_option("--size", size, "The screen's width and height in pixels");
  app.add_flag("--verbose", verbose, "Prints the log's information lines too");
  app.add_option("script", script, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);
  EnableInfoLog(verbose);

  try {
    // Lives until all launches are over, because the default data folder and the SQLite file lie
    // in it and must survive restarts.
    const TempFolder scratch;
    const LaunchOptions options{data.empty() ? scratch.path : Path(data), backendUrl, now};
    const char* postgres = std::getenv("GRIMVALE_TEST_POSTGRES");
    // Without --serve this is empty, which RunLaunches takes to mean no server; with it, the
    // environment variable wins over the SQLite file.
    const std::string database = !serve ? "" : postgres ? postgres : (scratch.path / "server.db").string();
    return RunLaunches(ReadScript(script), options, seed, {size.first, size.second}, database) ? 0 : 1;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return 1;
  }
}
