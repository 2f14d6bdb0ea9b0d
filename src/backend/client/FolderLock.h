#pragma once

#include <filesystem>

namespace backend {

/// Keeps other games out of a data folder. The system lets go of it however the process ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws a StoreError when it is taken or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor;
};

}  // namespace backend
