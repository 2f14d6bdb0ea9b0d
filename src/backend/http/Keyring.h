#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace backend {

/// The secrets and tokens that this device holds for one server, by identifier, in a file that only its owner can read, and
/// which of those identifiers it plays as now.
class Keyring {
 public:
  /// Throws a StoreError for a file that is there but cannot be read.
  explicit Keyring(std::filesystem::path file);

  /// Empty when there is none.
  std::string Find(const std::string& identifier) const;
  /// It is on the disk when this returns. Throws a StoreError, and keeps what was there, when it cannot be.
  void Keep(const std::string& identifier, const std::string& secret);

  /// The identifier that this device played as last; empty when it left it, or when a file of an older game holds several and
  /// does not say.
  std::string Current() const;
  /// Empty forgets it. On the disk when this returns, as with Keep.
  void KeepCurrent(const std::string& identifier);

 private:
  void Write(const std::map<std::string, std::string>& changedSecrets, const std::string& changedCurrent, bool mark);

  std::filesystem::path file;
  std::map<std::string, std::string> secrets;
  std::string current;
  /// Whether the file says which identifier is current, as those of older games do not.
  bool marked = false;
};

}  // namespace backend
