#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Transaction;

struct Account {
  std::string identifier, email;

  /// As a reply gives it.
  std::string ToJson() const;
};

/// The e-mail accounts. Addresses match whatever their case. Each operation throws a Refusal that says what is wrong.
class Accounts {
 public:
  Accounts(Transaction& rows, int64_t now) : rows(rows), now(now) {}

  Account Create(const std::string& email, const std::string& password);
  Account SignIn(const std::string& email, const std::string& password);
  std::optional<Account> Find(const std::string& identifier) const;
  std::optional<Account> FindByEmail(const std::string& email) const;
  void Remove(const Account& account);

  /// A code that sets a new password once, within the hour, and replaces any earlier one. Nothing for an unknown address.
  std::optional<std::string> StartReset(const std::string& email);
  /// Gives the account's identifier.
  std::string FinishReset(const std::string& code, const std::string& password);

 private:
  /// Counts an attempt. After the free ones, each must wait twice as long as the one before.
  void Throttle(const char* space, const std::string& email, int freeAttempts, std::chrono::milliseconds firstWait);

  Transaction& rows;
  int64_t now;
};

}  // namespace backend
