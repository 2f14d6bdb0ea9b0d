#pragma once

#include <span>

#include "game/shell/Game.h"

namespace grimvale {

class BusyGate;
class ServerProcess;

struct ScriptLine {
  /// "file:line"
  std::string place;
  std::string text;
};

/// The commands of a file ("-" is standard input), without blank lines and "#" comments, and with each `include FILE` worked in.
std::vector<ScriptLine> ReadScript(const Path& file);

/// Launches the game, runs the lines and quits. False, after saying why, when a line fails or an error is logged that the next
/// line does not expect. Gives the embedded backend's time at the end.
bool RunScript(std::span<const ScriptLine> lines, const LaunchOptions& options, Int2 windowSize, ServerProcess* server,
               BusyGate* gate, int64_t& endTime);

}  // namespace grimvale
