/*
 * Decides what an untrusted request may do, and throws a Refusal for the rest. Requests for tree
 * nodes are judged by database, path and sender in `AuthorizeNode`; those on accounts need the
 * owner's secret. The one narrowed permit is for reading the profile of another player who has a
 * leaderboard entry.
 */
#include "backend/service/Rights.h"

#include "backend/Layout.h"
#include "backend/service/Credentials.h"
#include "backend/service/Leaderboard.h"
#include "backend/service/Refusal.h"

namespace backend {
namespace {

using Names = std::vector<std::string>;

void Require(bool allowed) {
  if (!allowed) throw Refusal("That is not allowed.", Status::Forbidden);
}

Permit AuthorizeNode(Transaction& rows, const Credentials& credentials, const Request& request) {
  const auto& [database, path] = request.address;
  const Names names = Tree::ParsePath(path);
  using enum Operation;
  const bool reads = request.operation == Read || request.operation == ReadNames || request.operation == ReadPage;
  // Handled before any credential is verified, so these two values can be read without one.
  if (database == layout::settingsDatabase) {
    Require(reads && (names == Tree::ParsePath(layout::serverStatus) || names == Tree::ParsePath(layout::requiredVersion)));
    return Permit::Full;
  }

  const auto [sender, leaving] = credentials.Verify(request.credential);
  // A leaving holder can still read and delete, but not write.
  Require(!leaving || request.operation != Write);
  if (database == layout::leaderboardDatabase) {
    // The path must be exactly the sender's entry in the running season, so past seasons cannot be
    // written. Deleting is refused even for one's own entry.
    const bool ownEntry = request.operation == Write && names == Names{layout::currentEntries, sender};
    Require(reads || (ownEntry && Leaderboard::IsEntry(request.json)));
    return Permit::Full;
  }

  // At least two names are needed, so nobody can address the branch of all users at once.
  Require(database == layout::savesDatabase && names.size() >= 2 && names[0] == layout::users);
  if (names[1] == sender) return Permit::Full;
  // Another player's profile is all that shows of his saves: neither the names of his records nor a page of them.
  Require(request.operation == Read && names.size() == 3 && names[2] == "PlayerSave" && Leaderboard(rows).HasEntry(names[1]));
  return Permit::PublicProfile;
}

}  // namespace

Permit Authorize(Transaction& rows, const Request& request, int64_t now) {
  const Credentials credentials(rows, now);
  const auto requireOwner = [&credentials](const std::string& identifier, const std::string& secret) {
    const Credentials::Holder holder = credentials.Verify(secret);
    Require(holder.identifier == identifier && !holder.leaving);
  };
  // An operation without a case here would end at `Permit::Full`, so a new one needs its own.
  switch (request.operation) {
    case Operation::Read:
    case Operation::ReadNames:
    case Operation::ReadPage:
    case Operation::Write:
    case Operation::Delete: return AuthorizeNode(rows, credentials, request);
    // Handing over takes both secrets: the heir's here, then the old identifier's in the case
    // below.
    case Operation::HandOver: requireOwner(request.heir, request.heirCredential); [[fallthrough]];
    case Operation::GetAccount:
    case Operation::DeleteAccount: requireOwner(request.identifier, request.credential); break;
    case Operation::SetBlacklisted: Require(false); break;
    // These are open to all, or carry their own proof.
    case Operation::Time:
    case Operation::Ready:
    case Operation::Claim:
    case Operation::CreateAccount:
    case Operation::SignIn:
    case Operation::SendPasswordReset:
    case Operation::ResetPassword: break;
  }
  return Permit::Full;
}

}  // namespace backend
