/*
 * Ties secrets to identifiers through three key spaces that hold only digests of the secrets.
 * `Add` writes a row in `holders`, which `Find` looks up by digest, and one in `held`, which lists
 * an identifier's digests so that `RevokeAll` can find them. A token in `leaving` still proves its
 * identifier until its expiry, but marks the holder as leaving.
 */
#include "backend/service/Credentials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "backend/Identifiers.h"
#include "backend/Layout.h"
#include "backend/Secrets.h"
#include "backend/service/Refusal.h"
#include "backend/service/Tree.h"
#include "backend/store/Store.h"

namespace backend {
namespace {

/// Digest -> identifier.
constexpr const char* holderSpace = "holders";
/// Identifier "/" digest -> digest.
constexpr const char* heldSpace = "held";
/// Digest -> expiry " " identifier.
constexpr const char* leavingSpace = "leaving";
constexpr int64_t leavingMilliseconds = 60'000;
constexpr size_t shortestSecret = 32;

[[noreturn]] void Reject() { throw Refusal("The server does not know this device's credential.", Status::SignedOut); }

}  // namespace

std::optional<Credentials::Holder> Credentials::Find(const std::string& secret) const {
  const std::string digest = Digest(secret);
  if (auto identifier = rows.Get(holderSpace, digest)) return Holder{std::move(*identifier)};
  const auto leaving = rows.Get(leavingSpace, digest);
  // `stoll` stops at the space, so "1060000 abc" gives the expiry 1060000 and, after the space,
  // the identifier "abc".
  if (leaving && now < std::stoll(*leaving)) return Holder{leaving->substr(leaving->find(' ') + 1), true};
  return std::nullopt;
}

Credentials::Holder Credentials::Verify(const std::string& secret) const {
  if (secret.empty()) throw Refusal("That needs a credential.", Status::Forbidden);
  const auto holder = Find(secret);
  if (!holder) Reject();
  return *holder;
}

void Credentials::Claim(const std::string& identifier, const std::string& secret, const std::function<void()>& beforeTaking) {
  if (const auto holder = Find(secret)) {
    // A repeated claim with the same secret succeeds and changes nothing.
    if (holder->identifier != identifier || holder->leaving) Reject();
    return;
  }
  // An account's identifier is no GUID, so a deleted one cannot be taken either.
  if (!IsGuid(identifier) || secret.size() < shortestSecret) Reject();
  if (rows.FirstKey(heldSpace, FirstBelow(identifier), PastBelow(identifier))) Reject();
  // Saves stored under an identifier that no secret proves block the claim too, or the claimant
  // would get them.
  if (!Tree(rows, layout::savesDatabase).Fetch(fmt::format("{}/{}", layout::users, identifier)).IsNull()) Reject();
  beforeTaking();
  Add(identifier, secret);
}

std::string Credentials::IssueToken(const std::string& identifier) {
  std::string token = NewSecret();
  Add(identifier, token);
  return token;
}

void Credentials::Add(const std::string& identifier, const std::string& secret) {
  const std::string digest = Digest(secret);
  rows.Put(holderSpace, digest, identifier);
  rows.Put(heldSpace, FirstBelow(identifier) + digest, digest);
}

void Credentials::RevokeAll(const std::string& identifier) {
  // The `held` rows are the only way from an identifier to its digests, so they must go last.
  for (const auto& held : rows.GetRange(heldSpace, FirstBelow(identifier), PastBelow(identifier)))
    rows.Erase(holderSpace, held.value);
  rows.EraseRange(heldSpace, FirstBelow(identifier), PastBelow(identifier));
}

void Credentials::AllowLeaving(const std::string& identifier, const std::string& token) {
  // Expired rows are swept here, since `Find` only ignores them. `Find` also tries `holders`
  // first, so the token counts as leaving only once `RevokeAll` has run.
  for (const auto& earlier : rows.GetRange(leavingSpace, "0", "g"))
    if (std::stoll(earlier.value) <= now) rows.Erase(leavingSpace, earlier.key);
  rows.Put(leavingSpace, Digest(token), fmt::format("{} {}", now + leavingMilliseconds, identifier));
}

}  // namespace backend
