#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace backend {

class Transaction;

/// So many attempts at once from one subject, then one more each `interval`.
struct Budget {
  const char* space;
  int burst;
  std::chrono::milliseconds interval;
};

/// What one network address may start. A household of players, even reinstalling, stays far within them; one client that
/// makes identities in a loop gets at most 164 a day. Costly work is counted before it is done, cheap work as it is done.
namespace budgets {
using namespace std::chrono_literals;
inline constexpr Budget accountCreations{"budget-accounts", 10, 6min};
inline constexpr Budget signIns{"budget-sign-ins", 30, 20s};
/// Each asks for a mail, to an address that need have no account; the address itself allows a few more.
inline constexpr Budget passwordResets{"budget-resets", 10, 1min};
/// Only a claim that takes a new identifier, and only an identifier's first entry in a season, count.
inline constexpr Budget claims{"budget-claims", 20, 10min};
inline constexpr Budget firstEntries{"budget-entries", 20, 10min};
}  // namespace budgets

/// Counts attempts by subject: an e-mail address, or a sender's network address. The rows are keyed by a hash under the
/// service's secret key, so the store never holds the subject itself, and each row goes once it can no longer hold anyone back.
class Throttle {
 public:
  Throttle(Transaction& rows, const std::string& key, int64_t now) : rows(rows), key(key), now(now) {}

  /// Spends one of the subject's budget, or throws a Refusal when it is spent.
  void Spend(const Budget& budget, const std::string& subject);

  /// Whether the subject must wait: after `freeAttempts` within a day of each other, each one waits twice as long as the one
  /// before, for a quarter of an hour at most.
  bool HoldsBack(const char* space, const std::string& subject, int freeAttempts, std::chrono::milliseconds firstWait);
  /// Counts an attempt, or throws a Refusal when it must wait.
  void Count(const char* space, const std::string& subject, int freeAttempts, std::chrono::milliseconds firstWait);
  void Forget(const char* space, const std::string& subject);

  /// The part of a sender's address that one party holds: all of an IPv4 address, the network of an IPv6 one.
  static std::string NetworkOf(const std::string& address);

 private:
  /// Stored as it was, also after its expiry. 0 there: no row.
  struct Row {
    int64_t expiry = 0, count = 0, last = 0;
  };

  Row Find(const char* space, const std::string& digest);
  void Keep(const char* space, const std::string& digest, const Row& old, const Row& row);
  void Purge();

  Transaction& rows;
  const std::string& key;
  const int64_t now;
  bool purged = false;
};

}  // namespace backend
