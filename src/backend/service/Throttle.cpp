/*
 * Limits repeated attempts with rows in a store, each keyed by a digest of its subject and paired
 * with an index row that sorts by expiry. Spend keeps a single time per subject, while HoldsBack
 * and Count use a tally and the last attempt's time. All of them read through Find, whose first
 * call on an object purges expired rows, and they write through Keep, which moves both rows
 * together.
 */
#include "backend/service/Throttle.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "backend/Secrets.h"
#include "backend/service/Refusal.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

/// Expiry, zero-padded so that keys sort by it, "/" space "/" digest -> "". Finds the rows that have served their time.
constexpr const char* expirySpace = "throttle-expiry";
constexpr std::chrono::milliseconds attemptMemory = 24h, longestWait = 15min;

std::string ExpiryKey(int64_t expiry, const char* space, const std::string& digest) {
  return fmt::format("{:020}/{}/{}", std::max<int64_t>(expiry, 0), space, digest);
}

[[noreturn]] void Refuse() { throw Refusal("Too many attempts. Try again later.", Status::Throttled); }

}  // namespace

Throttle::Row Throttle::Find(const char* space, const std::string& digest) {
  if (!std::exchange(purged, true)) Purge();
  Row row;
  std::istringstream(rows.Get(space, digest).value_or("")) >> row.expiry >> row.count >> row.last;
  return row;
}

// The old index row goes first: left behind, it would make a later purge delete the live row, and
// erased last, it could take the new one with it when the expiry is unchanged.
void Throttle::Keep(const char* space, const std::string& digest, const Row& old, const Row& row) {
  if (old.expiry != 0) rows.Erase(expirySpace, ExpiryKey(old.expiry, space, digest));
  rows.Put(space, digest, fmt::format("{} {} {}", row.expiry, row.count, row.last));
  rows.Put(expirySpace, ExpiryKey(row.expiry, space, digest), "");
}

void Throttle::Purge() {
  // The bound sorts before every real key that expires at now + 1, so rows that expire at now or
  // earlier go.
  for (const auto& expired : rows.GetRange(expirySpace, "", ExpiryKey(now + 1, "", ""))) {
    const size_t space = expired.key.find('/') + 1, digest = expired.key.find('/', space) + 1;
    rows.Erase(expired.key.substr(space, digest - space - 1), expired.key.substr(digest));
    rows.Erase(expirySpace, expired.key);
  }
}

void Throttle::Spend(const Budget& budget, const std::string& subject) {
  // The row holds the time at which the budget is whole again.
  const std::string digest = KeyedDigest(subject, key);
  const Row old = Find(budget.space, digest);
  const int64_t whole = std::max(old.expiry, now), interval = budget.interval.count();
  // With a burst of 10 and an interval of 6 minutes, the tenth attempt at once finds 54 minutes
  // owed and passes; the eleventh finds 60 and is refused until 6 minutes have gone by.
  if (whole - now > (budget.burst - 1) * interval) Refuse();
  Keep(budget.space, digest, old, {whole + interval});
}

bool Throttle::HoldsBack(const char* space, const std::string& subject, int freeAttempts, std::chrono::milliseconds firstWait) {
  const Row row = Find(space, KeyedDigest(subject, key));
  if (row.expiry <= now || row.count < freeAttempts) return false;
  // With 5 free attempts and a first wait of 1 minute, counts of 5, 6 and 7 wait 1, 2 and 4
  // minutes, and 9 is cut from 16 to 15. The cap on the shift keeps a large count from overflowing
  // it.
  const int64_t wait = std::min(firstWait.count() << std::min<int64_t>(row.count - freeAttempts, 20), longestWait.count());
  return now < row.last + wait;
}

void Throttle::Count(const char* space, const std::string& subject, int freeAttempts, std::chrono::milliseconds firstWait) {
  if (HoldsBack(space, subject, freeAttempts, firstWait)) Refuse();
  const std::string digest = KeyedDigest(subject, key);
  const Row old = Find(space, digest);
  // A refused attempt never gets here, so it doesn't lengthen the wait. An expired tally starts
  // again at 1.
  Keep(space, digest, old, {now + attemptMemory.count(), (old.expiry > now ? old.count : 0) + 1, now});
}

void Throttle::Forget(const char* space, const std::string& subject) {
  const std::string digest = KeyedDigest(subject, key);
  if (const Row old = Find(space, digest); old.expiry != 0) rows.Erase(expirySpace, ExpiryKey(old.expiry, space, digest));
  rows.Erase(space, digest);
}

std::string Throttle::NetworkOf(const std::string& address) {
  std::array<unsigned char, 16> bytes{};
  // An IPv4 address in IPv6 form counts as the plain one, so both share a row.
  if (address.starts_with("::ffff:") && address.find('.') != address.npos) return address.substr(7);
  if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1) return address;
  // One subscriber gets a network of 2^64 addresses, or more.
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(AF_INET6, bytes.data(), text.data(), text.size());
  return fmt::format("{}/64", text.data());
}

}  // namespace backend
