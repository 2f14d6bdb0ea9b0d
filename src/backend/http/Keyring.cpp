#include "backend/http/Keyring.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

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
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const bool written =
      descriptor >= 0 && write(descriptor, lines.data(), lines.size()) == std::ssize(lines) && fsync(descriptor) == 0;
  if (descriptor >= 0) close(descriptor);
  if (!written || rename(draft.c_str(), file.c_str()) != 0) throw StoreError(fmt::format("Cannot write {}.", file.string()));
  secrets = std::move(changed);
}

}  // namespace backend
