#include "backend/service/Clerk.h"

#include <fmt/format.h>

#include <set>

#include "backend/Layout.h"
#include "backend/service/Refusal.h"
#include "backend/service/Rights.h"

namespace backend {

Clerk::Clerk(Transaction& rows, const Visit& visit)
    : rows(rows),
      settings(visit.settings),
      now(visit.now),
      remote(visit.sender == Sender::Remote),
      network(visit.network),
      proofs(visit.proofs) {}

std::vector<Reply> Clerk::Answer(std::span<const Request> requests) {
  std::vector<Reply> replies;
  // A device whose claim had to wait is not signed out: its other requests wait with it.
  std::set<std::string> waiting;
  for (const Request& request : requests) {
    try {
      replies.push_back(Perform(request, replies.size()));
    } catch (const Refusal& refusal) {
      const bool claimWaits = refusal.status == Status::SignedOut && waiting.contains(request.credential);
      replies.push_back({claimWaits ? Status::Throttled : refusal.status, refusal.what()});
    }
    if (request.operation == Operation::Claim && replies.back().status == Status::Throttled) waiting.insert(request.credential);
  }
  return replies;
}

Reply Clerk::Perform(const Request& request, size_t place) {
  if (remote && Authorize(rows, request, now) == Permit::PublicProfile)
    return {Status::Ok, players.PublicProfile(Tree::ParsePath(request.address.path).at(1))};

  switch (request.operation) {
    case Operation::Read: return {Status::Ok, OpenTree(request.address.database).Read(request.address.path)};
    case Operation::Write: Write(request.address, request.json); break;
    case Operation::Delete: Write(request.address, "null"); break;
    case Operation::Time: return {Status::Ok, std::to_string(now)};
    case Operation::Ready: break;
    case Operation::Claim:
      if (remote) credentials.Claim(request.identifier, request.credential, [this] { Spend(budgets::claims); });
      break;
    case Operation::CreateAccount:
      if (proofs[place].answer) return *proofs[place].answer;
      return Admit(accounts.Create(request.email, request.password, proofs[place]));
    case Operation::SignIn:
      if (proofs[place].answer) return *proofs[place].answer;
      return Admit(accounts.SignIn(request.email, proofs[place]));
    case Operation::GetAccount:
      if (const auto account = accounts.Find(request.identifier)) return {Status::Ok, account->ToJson()};
      break;
    case Operation::DeleteAccount: DeleteAccount(request); break;
    case Operation::HandOver: players.HandOver(request.identifier, request.heir); break;
    case Operation::SendPasswordReset: StartReset(request.email, place); break;
    case Operation::ResetPassword:
      credentials.RevokeAll(accounts.FinishReset(request.credential, request.password, proofs[place]));
      break;
    case Operation::SetBlacklisted: players.SetBlacklisted(request.identifier, request.json == "true"); break;
  }
  return {Status::Ok, "null"};
}

Tree Clerk::OpenTree(const std::string& database) const {
  // Only the published databases are trees, so the store's other spaces are out of any client's reach.
  using namespace layout;
  for (const char* known : {savesDatabase, testSavesDatabase, settingsDatabase, leaderboardDatabase})
    if (database == known) return {rows, database};
  throw Refusal(fmt::format("There is no database \"{}\".", database));
}

void Clerk::Write(const Address& address, const std::string& json) {
  Tree tree = OpenTree(address.database);
  const std::vector<std::string> names = Tree::ParsePath(address.path);
  const bool entry = address.database == layout::leaderboardDatabase && names.size() == 2 && names[0] == layout::currentEntries;
  if (entry && json != "null" && tree.Read(address.path) == "null") Spend(budgets::firstEntries);
  tree.Write(address.path, json);

  if (address.database != layout::savesDatabase || names.size() < 2 || names[0] != layout::users) return;
  const bool wholeTree = names.size() == 2;
  if (wholeTree && tree.Read(address.path) == "null") players.Remove(names[1]);
  if (remote && (wholeTree || names[2] == "PlayerSave")) players.MirrorBlacklist(names[1]);
}

Reply Clerk::Admit(const Account& account) {
  return {Status::Ok, account.ToJson(), remote ? credentials.IssueToken(account.identifier) : ""};
}

void Clerk::DeleteAccount(const Request& request) {
  const auto account = accounts.Find(request.identifier);
  if (!account) throw Refusal("There is no such account.");
  accounts.Remove(*account);
  players.Remove(account->identifier);
  credentials.RevokeAll(account->identifier);
  if (remote) credentials.AllowLeaving(account->identifier, request.credential);
}

void Clerk::Spend(const Budget& budget) {
  if (!network.empty()) throttle.Spend(budget, network);
}

void Clerk::StartReset(const std::string& email, size_t place) {
  if (!settings.mailResetCode) throw Refusal("This backend is not set up to send mail.");
  if (const auto code = accounts.StartReset(email)) outbox.push_back({place, accounts.FindByEmail(email)->email, *code});
}

}  // namespace backend
