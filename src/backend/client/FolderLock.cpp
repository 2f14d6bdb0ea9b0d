/*
 * Holds a data folder for one process through a `flock` on the folder itself, so no lock file is
 * left behind. Each way of failing becomes a StoreError whose fault tells a folder in use from one
 * that is full or cannot be written.
 */
#include "backend/client/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "backend/store/Store.h"

namespace backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  descriptor = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool writable = descriptor >= 0 && access(folder.c_str(), W_OK) == 0;
  // Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK, which is reported as
  // InUse below.
  if (writable && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;

  // Taken before `close`, which could overwrite `errno`.
  if (!error) error.assign(errno, std::generic_category());
  if (descriptor >= 0) close(descriptor);
  if (error == std::errc::operation_would_block)
    throw StoreError(fmt::format("Grimvale is already running on the data folder {}.", folder.string()), StoreFault::InUse);
  throw StoreError(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), error.message()),
                   error == std::errc::no_space_on_device ? StoreFault::Full : StoreFault::ReadOnly);
}

// Closing releases the lock. The descriptor is valid here, since a constructor that throws leaves
// no object to destroy.
FolderLock::~FolderLock() { close(descriptor); }

}  // namespace backend
