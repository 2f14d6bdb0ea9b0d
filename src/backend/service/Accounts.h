#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Request.h"
#include "backend/service/Throttle.h"

namespace backend {

class Transaction;

/// A password is hashed or checked before the store is locked, because that takes a tenth of a second and much memory. This is
/// what a request learnt so, for the transaction that answers it.
struct PasswordProof {
  enum class Work { None, Hash, Check };

  /// Set when the request is answered already.
  std::optional<Reply> answer;
  Work work = Work::None;
  /// A new password's hash.
  std::string hash;
  /// The hash that a signing-in password was checked against, empty for an unknown address, and the outcome.
  std::string checked;
  bool matches = false;

  /// Without the store. An unknown address costs the same as a known one, so the time of an answer tells nothing.
  void Do(const std::string& password);
};

/// Whether the request has a password to hash or check: creating an account, signing in, or setting a new password.
bool HasPassword(const Request& request);

struct Account {
  std::string identifier, email;

  /// As a reply gives it.
  std::string ToJson() const;
};

/// The e-mail accounts. Addresses match whatever their case. Each operation throws a Refusal that says what is wrong.
class Accounts {
 public:
  Accounts(Transaction& rows, int64_t now, const std::string& throttleKey)
      : rows(rows), now(now), throttle(rows, throttleKey, now) {}

  /// Finds out, in a transaction of its own, what a CreateAccount, SignIn or ResetPassword needs done with its password, and
  /// spends of the budget of `network`, which is empty for a trusted sender.
  PasswordProof Prepare(const Request& request, const std::string& network);

  Account Create(const std::string& email, const std::string& password, const PasswordProof& proof);
  Account SignIn(const std::string& email, const PasswordProof& proof);
  std::optional<Account> Find(const std::string& identifier) const;
  std::optional<Account> FindByEmail(const std::string& email) const;
  void Remove(const Account& account);

  /// A code that sets a new password once, within the hour, and replaces any earlier one. Nothing for an unknown address.
  std::optional<std::string> StartReset(const std::string& email);
  /// Gives the account's identifier.
  std::string FinishReset(const std::string& code, const std::string& password, const PasswordProof& proof);

 private:
  std::optional<std::string> ResetOf(const std::string& code) const;

  Transaction& rows;
  int64_t now;
  Throttle throttle;
};

}  // namespace backend
