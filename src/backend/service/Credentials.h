#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace backend {

class Transaction;

/// Which secret proves which identifier: a device's own secret or an account's token. Only their hashes are stored.
class Credentials {
 public:
  struct Holder {
    std::string identifier;
    /// The account has just been deleted, and may only look at and remove what is left.
    bool leaving = false;
  };

  Credentials(Transaction& rows, int64_t now) : rows(rows), now(now) {}

  /// Throws a Refusal for a secret that proves nothing.
  Holder Verify(const std::string& secret) const;
  /// Ties a GUID that was never known to the secret, or finds that the secret proves the identifier already. `beforeTaking` runs
  /// before a GUID is tied, and may throw.
  void Claim(const std::string& identifier, const std::string& secret, const std::function<void()>& beforeTaking);
  std::string IssueToken(const std::string& identifier);
  void RevokeAll(const std::string& identifier);
  /// Lets a revoked token last one minute more.
  void AllowLeaving(const std::string& identifier, const std::string& token);

 private:
  std::optional<Holder> Find(const std::string& secret) const;
  void Add(const std::string& identifier, const std::string& secret);

  Transaction& rows;
  int64_t now;
};

}  // namespace backend
