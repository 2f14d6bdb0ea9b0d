/*
 * Reads and replaces whole files through POSIX calls and reports a failed call through the return
 * value.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

std::optional<std::string> ReadFile(const Path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char block[1 << 14];
  ssize_t count;
  while ((count = read(file, block, sizeof block)) > 0) bytes.append(block, static_cast<size_t>(count));
  close(file);
  // A count of 0 is the end of the file and a negative one an error, so a partial read is never
  // passed off as the whole.
  if (count < 0) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const Path& path, std::string_view bytes) {
  // The draft lies in the same directory, because a rename is atomic only within one file system.
  const std::string draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return false;
  for (ssize_t count; !bytes.empty() && (count = write(file, bytes.data(), bytes.size())) > 0;) {
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  // The bytes must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  const bool whole = bytes.empty() && fsync(file) == 0;
  if (close(file) == 0 && whole && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace engine
