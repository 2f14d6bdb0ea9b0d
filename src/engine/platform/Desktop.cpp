/*
 * Hands links and copied text to SDL once hasWindow is set and otherwise only keeps them, while
 * the language and data folder come from environment variables, where an unset one counts as
 * empty.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

bool Desktop::OpenLink(std::string_view url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  // Control characters are refused along with blanks; unsigned keeps UTF-8 bytes above 127 from
  // turning negative and being refused too.
  if (!web || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
    LogWarning("\"{}\" is no web address", url);
    return false;
  }
  lastLink = url;
  return !hasWindow || SDL_OpenURL(lastLink.c_str()) == 0;
}

void Desktop::SetClipboard(std::string text) {
  clipboard = std::move(text);
  if (hasWindow) SDL_SetClipboardText(clipboard.c_str());
}

std::string Desktop::Clipboard() const {
  if (!hasWindow) return clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

std::string Desktop::Language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // "de_DE.UTF-8" is cut at the underscore and gives "de"; "C.UTF-8" gives "en". The first
    // variable that is not empty decides.
    const std::string_view locale = Variable(name), code = locale.substr(0, locale.find_first_of("_.@"));
    if (!locale.empty()) return code == "C" || code == "POSIX" ? "en" : ToLower(code);
  }
  return "en";
}

Path Desktop::DataFolder(std::string_view programName) {
  const std::string_view chosen = Variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over like an unset one.
  return (chosen.starts_with('/') ? Path(chosen) : Path(Variable("HOME")) / ".local/share") / programName;
}

}  // namespace engine
