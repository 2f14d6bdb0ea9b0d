#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/Budget.h"
#include "common/ChildProcess.h"
#include "engine/core/Random.h"
#include "engine/platform/LargePages.h"

using namespace grimvale;

int main(int argc, char** argv) {
  engine::BackHeapWithLargePages();
  CLI::App app("Measures Grimvale on its shipped content and prints each figure beside its budget.");
  std::vector<std::string> chosen;
  app.add_option("names", chosen, "The measurements to run; by default all")->check(CLI::IsMember(Measurements()));
  CLI11_PARSE(app, argc, argv);

  fmt::print("| {:<76} | {:>18} | {:>16} | {:<6} |\n|---|--:|--:|---|\n", "what", "measured", "budget", "");
  bool allRan = true;
  for (const auto& [name, measure] : Measurements()) {
    if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
    const auto run = [measure] {
      engine::Rng().Seed(1);
      measure();
      return true;
    };
    // A single measurement stays in this process, where a profiler can see it.
    allRan &= chosen.size() == 1 ? run() : RunInChildProcess(run);
  }
  return allRan ? 0 : 1;
}
