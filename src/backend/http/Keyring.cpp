#include "backend/http/Keyring.h"

#include <fmt/format.h>

#include <fstream>

#include "backend/Secrets.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

/// Stands where an identifier would, in the line that names the current one. No identifier holds a slash, so none is mistaken
/// for it, and a game that knows no such line takes it for one more identifier that nothing ever asks for.
constexpr const char* currentMark = "/current";

}  // namespace

Keyring::Keyring(std::filesystem::path path) : file(std::move(path)) {
  std::ifstream lines(file);
  if (!lines && std::filesystem::exists(file)) throw StoreError(fmt::format("Cannot read {}.", file.string()));
  for (std::string identifier, secret; lines >> identifier >> secret;) {
    if (identifier == currentMark) {
      marked = true;
      // What is left is a forgotten one.
      current = secret == currentMark ? "" : secret;
    } else {
      secrets[identifier] = secret;
    }
  }
}

std::string Keyring::Find(const std::string& identifier) const {
  const auto found = secrets.find(identifier);
  return found == secrets.end() ? "" : found->second;
}

std::string Keyring::Current() const {
  if (marked) return current;
  // A file from before this was kept: a device that only ever held one identifier played as that one.
  return secrets.size() == 1 ? secrets.begin()->first : "";
}

void Keyring::Keep(const std::string& identifier, const std::string& secret) {
  auto changed = secrets;
  changed[identifier] = secret;
  Write(changed, current, marked);
  secrets = std::move(changed);
}

void Keyring::KeepCurrent(const std::string& identifier) {
  if (marked && identifier == current) return;
  Write(secrets, identifier, true);
  current = identifier;
  marked = true;
}

void Keyring::Write(const std::map<std::string, std::string>& changedSecrets, const std::string& changedCurrent, bool mark) {
  std::string lines;
  for (const auto& [holder, held] : changedSecrets) lines += fmt::format("{} {}\n", holder, held);
  if (mark) lines += fmt::format("{} {}\n", currentMark, changedCurrent.empty() ? currentMark : changedCurrent);

  const std::string draft = file.string() + ".new";
  if (!WriteOwnerOnly(draft, lines) || rename(draft.c_str(), file.c_str()) != 0)
    throw StoreError(fmt::format("Cannot write {}.", file.string()));
}

}  // namespace backend
