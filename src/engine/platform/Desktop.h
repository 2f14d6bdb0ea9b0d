#pragma once

#include <string>
#include <string_view>

#include "engine/core/Files.h"

namespace engine {

/// What lies outside the game's window. A scene has one, as a system; without a window it only remembers what it was asked.
class Desktop {
 public:
  /// Opens an http or https address in the player's browser, without a shell. Anything else is refused.
  bool OpenLink(std::string_view url);
  const std::string& LastLink() const { return lastLink; }

  void SetClipboard(std::string text);
  std::string Clipboard() const;

  /// The system's language as a lower-case code such as "en".
  static std::string Language();
  /// Where a program of that name keeps the player's files.
  static Path DataFolder(std::string_view programName);

 private:
  friend class Window;

  bool hasWindow = false;
  std::string lastLink, clipboard;
};

}  // namespace engine
