#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace backend {

/// The secrets and tokens that this device holds for one server, by identifier, in a file that only its owner can read.
class Keyring {
 public:
  /// Throws a StoreError for a file that is there but cannot be read.
  explicit Keyring(std::filesystem::path file);

  /// Empty when there is none.
  std::string Find(const std::string& identifier) const;
  /// It is on the disk when this returns. Throws a StoreError, and keeps what was there, when it cannot be.
  void Keep(const std::string& identifier, const std::string& secret);

 private:
  std::filesystem::path file;
  std::map<std::string, std::string> secrets;
};

}  // namespace backend
