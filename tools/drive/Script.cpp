/*
 * Reads a script into a flat list of lines and runs them in order against one launch of the game.
 * The first word of a line picks the command, which takes its arguments from the remaining words.
 * Logged errors gather in a list that the commands reach through Run, and a script goes on only
 * while that list is empty or the next line expects an error.
 */
#include "drive/Script.h"

#include "backend/client/EmbeddedClient.h"
#include "drive/Command.h"
#include "engine/audio/Audio.h"

namespace grimvale {
namespace {

bool ExpectsError(const ScriptLine& line) { return line.text.starts_with("expect") && Contains(line.text, " error "); }

void RunLine(Run& run, const ScriptLine& line) {
  Words words(line.text);
  const auto command = Commands().find(words.Text());
  if (command == Commands().end()) throw DriveError("there is no such command");
  command->second.run(run, run.driver, words);
  // Checked after the command has run, since only the command knows how many words it takes; its
  // effects have already happened by then.
  if (!words.IsEmpty()) throw DriveError(fmt::format("too many words; it takes {}", command->second.usage));
}

bool Fail(const ScriptLine& line, std::string_view reason) {
  std::fflush(stdout);
  fmt::print(stderr, "{}: {}: {}\n", line.place, line.text, reason);
  return false;
}

}  // namespace

std::vector<ScriptLine> ReadScript(const Path& file) {
  const std::optional<std::string> text = ReadFile(file == "-" ? "/dev/stdin" : file);
  if (!text) throw DriveError("cannot read " + file.string());
  std::vector<ScriptLine> lines;
  int number = 0;
  for (const std::string& raw : Split(*text, '\n')) {
    const std::string line(Trim(raw));
    // Counted before blank lines and comments are dropped, so that a place matches the file as an
    // editor shows it.
    number++;
    if (line.starts_with("include ")) {
      // The path is relative to the including file's folder, and the included lines keep their own
      // file name and numbers.
      std::ranges::move(ReadScript(file.parent_path() / line.substr(8)), std::back_inserter(lines));
    } else if (!line.empty() && line[0] != '#') {
      lines.push_back({fmt::format("{}:{}", file.filename().string(), number), line});
    }
  }
  return lines;
}

bool RunScript(std::span<const ScriptLine> lines, const LaunchOptions& options, Int2 windowSize, ServerProcess* server,
               BusyGate* gate, int64_t& endTime) {
  // Declared outside the driver's block, because the sink and the sound subscription write here
  // until the driver is gone.
  std::vector<std::string> errors, sounds;
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
    return level == LogLevel::Error;
  });
  const auto logged = [&] {
    return errors.empty() ? "" : fmt::format("logged {} errors, first: {}", errors.size(), errors.front());
  };
  {
    Driver driver(options, windowSize);
    driver.GetScene().Get<Audio>().OnPlay.Subscribe([&](const Sound& sound) { sounds.push_back(sound.name); });
    Run run{driver, errors, sounds, server, gate};
    for (size_t i = 0; i < lines.size(); i++) {
      try {
        RunLine(run, lines[i]);
      } catch (const std::exception& error) {
        return Fail(lines[i], fmt::format("{}\n{}", error.what(), logged()));
      }
      if (!errors.empty() && (i + 1 == lines.size() || !ExpectsError(lines[i + 1]))) return Fail(lines[i], logged());
    }
    if (options.backendUrl.empty()) {
      // A game that refused its store has no time of its own, so the next launch begins when this one did.
      try {
        endTime = driver.Embedded().Now();
      } catch (const DriveError&) {
        endTime = options.startTime.value_or(kDefaultNow);
      }
    }
  }
  // By now the driver has been destroyed, so this also catches errors logged while quitting.
  return errors.empty() || Fail({"the end", "quitting"}, logged());
}

}  // namespace grimvale
