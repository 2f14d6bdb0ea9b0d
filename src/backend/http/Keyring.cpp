#include "backend/http/Keyring.h"

#include <fmt/format.h>

#include <fstream>

#include "backend/Secrets.h"
#include "backend/store/Store.h"

namespace backend {

Keyring::Keyring(std::filesystem::path path) : file(std::move(path)) {
  std::ifstream lines(file);
  if (!lines && std::filesystem::exists(file)) throw StoreError(fmt::format("Cannot read {}.", file.string()));
  for (std::string identifier, secret; lines >> identifier >> secret;) secrets[identifier] = secret;
}

std::string Keyring::Find(const std::string& identifier) const {
  const auto found = secrets.find(identifier);
  return found == secrets.end() ? "" : found->second;
}

void Keyring::Keep(const std::string& identifier, const std::string& secret) {
  auto changed = secrets;
  changed[identifier] = secret;
  std::string lines;
  for (const auto& [holder, held] : changed) lines += fmt::format("{} {}\n", holder, held);

  const std::string draft = file.string() + ".new";
  if (!WriteOwnerOnly(draft, lines) || rename(draft.c_str(), file.c_str()) != 0)
    throw StoreError(fmt::format("Cannot write {}.", file.string()));
  secrets = std::move(changed);
}

}  // namespace backend
