#pragma once

#include <map>

#include "common/Driver.h"

namespace grimvale {

class BusyGate;
class ServerProcess;

/// The words that follow a command's name. Asking for one that is missing or malformed throws a DriveError.
class Words {
 public:
  /// Splits at blanks; double quotes keep a text together.
  explicit Words(std::string_view line);

  bool IsEmpty() const { return next == words.size(); }
  std::string Text();
  float Number();
  int Integer();
  /// Takes the next word if it is that one.
  bool Take(std::string_view word);
  /// All that is left, joined by blanks.
  std::string Rest();

 private:
  std::vector<std::string> words;
  size_t next = 0;
};

/// What a script's commands work on.
struct Run {
  Driver& driver;
  /// Errors that were logged and that no command has expected yet.
  std::vector<std::string>& errors;
  /// The names of the effects that started and that no command has expected yet, oldest first.
  std::vector<std::string>& sounds;
  /// The real server, when the driver started one.
  ServerProcess* server = nullptr;
  /// What stands before it, when the script makes it busy.
  BusyGate* gate = nullptr;
};

struct Command {
  const char* usage;
  void (*run)(Run& run, Driver& driver, Words& words);
};

std::map<std::string, Command>& Commands();

}  // namespace grimvale

/// Defines a command of the driver's scripts; its body has `run`, `driver` and `words`.
#define DRIVE_COMMAND(name, usage)                                                                                           \
  static void Drive_##name(::grimvale::Run& run, ::grimvale::Driver& driver, ::grimvale::Words& words);                      \
  static const bool drives_##name = ::grimvale::Commands().emplace(#name, ::grimvale::Command{usage, &Drive_##name}).second; \
  static void Drive_##name(::grimvale::Run& run, ::grimvale::Driver& driver, ::grimvale::Words& words)
