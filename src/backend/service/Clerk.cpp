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
      proofs(visit.proofs),
      writes(visit.writes),
      room(visit.room) {}

std::vector<Clerk::PreparedWrite> Clerk::PrepareWrites(std::span<const Request> requests) {
  std::vector<PreparedWrite> prepared(requests.size());
  for (size_t i = 0; i < requests.size(); i++) {
    if (requests[i].operation != Operation::Write) continue;
    try {
      prepared[i].change = Tree::Prepare(requests[i].address.path, requests[i].json);
    } catch (const Refusal& refusal) {
      prepared[i].refusal = refusal;
    }
  }
  return prepared;
}

std::vector<Reply> Clerk::Answer(std::span<const Request> requests) {
  std::vector<Reply> replies;
  // A device whose claim had to wait is not signed out: its other requests wait with it.
  std::set<std::string> waiting;
  for (const Request& request : requests) {
    try {
      replies.push_back(Perform(request, replies.size()));
    } catch (const Refusal& refusal) {
      const bool claimWaits = refusal.status == Status::SignedOut && waiting.contains(request.credential);
      replies.push_back(claimWaits ? Reply{Status::Throttled, "The server has not taken this device's claim yet."}
                                   : Reply{refusal.status, refusal.what()});
    }
    if (request.operation == Operation::Claim && replies.back().status == Status::Throttled) waiting.insert(request.credential);
  }
  return replies;
}

Reply Clerk::Perform(const Request& request, size_t place) {
  if (remote && Authorize(rows, request, now) == Permit::PublicProfile)
    return ReadProfile(Tree::ParsePath(request.address.path).at(1), place);

  switch (request.operation) {
    case Operation::Read: return Read(request.address, place);
    case Operation::Write: Write(request.address, request.json, &writes[place]); break;
    case Operation::Delete: Write(request.address, "null", nullptr); break;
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
    case Operation::SendPasswordReset: StartReset(request.email); break;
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

std::string Clerk::Reading::Json() const { return profile ? Players::ProfileJson(found, blacklisted) : found.Json(); }

Reply Clerk::Read(const Address& address, size_t place) {
  Keep({place, OpenTree(address.database).Fetch(address.path)});
  return {Status::Ok, ""};
}

Reply Clerk::ReadProfile(const std::string& identifier, size_t place) {
  // However little of it shows, all of the record is read.
  Keep({place, players.FetchRecord(identifier), true, players.IsBlacklisted(identifier)});
  return {Status::Ok, ""};
}

void Clerk::Keep(Reading reading) {
  // Counted before anything is made of the rows, which is the costly part. The game's own store answers all it asks.
  const size_t bytes = reading.found.Bytes();
  if (remote && (replyBytes += bytes) > maxReplyBytes) throw TooMuchAsked();
  if (room && !room->Take(bytes)) throw NoRoomForReplies();
  readings.push_back(std::move(reading));
}

void Clerk::Write(const Address& address, const std::string& json, const PreparedWrite* prepared) {
  Tree tree = OpenTree(address.database);
  const std::vector<std::string> names = Tree::ParsePath(address.path);
  // Before anything is read: counting the room reads every row below the node, so a batch of malformed writes at a node of
  // many rows would otherwise read them all again for each.
  if (prepared && prepared->refusal) throw *prepared->refusal;
  const bool entry = address.database == layout::leaderboardDatabase && names.size() == 2 && names[0] == layout::currentEntries;
  if (entry && json != "null" && tree.Fetch(address.path).IsNull()) Spend(budgets::firstEntries);
  const bool player = address.database == layout::savesDatabase && names.size() >= 2 && names[0] == layout::users;
  if (player && remote) CheckRoom(names, json);
  if (prepared) {
    tree.Write(*prepared->change);
  } else {
    tree.Write(address.path, json);
  }
  if (!player) return;
  const bool wholeTree = names.size() == 2;
  if (wholeTree && tree.Fetch(address.path).IsNull()) players.Remove(names[1]);
  // Only a write at or above the player record, or into it, can change its flag or make a record that lacks one.
  const bool record = wholeTree || (names[2] == "PlayerSave" && (names.size() == 3 || names[3] == "Player"));
  if (remote && record) players.MirrorBlacklist(names[1]);
}

void Clerk::CheckRoom(const std::vector<std::string>& names, const std::string& json) {
  // The counts of the batch's first write are always made, the tree's and the node's, so that a write alone is never refused
  // for them, even into a tree above the room.
  const bool firstWrite = countedBytes == 0;
  const auto bytesAt = [this, firstWrite](const std::string& key) {
    const size_t bytes = rows.NodeBytes(layout::savesDatabase, key);
    if (!firstWrite && countedBytes + bytes > maxReplyBytes)
      throw TooMuchAsked(
          fmt::format("The batch writes into saves of more than the {} MiB that one may count.", maxReplyBytes >> 20));
    countedBytes += bytes;
    return bytes;
  };
  std::string key;
  for (const std::string& name : names) key += '/' + name;
  const std::string treeKey = fmt::format("/{}/{}", layout::users, names[1]);
  // Counting a whole tree reads all of it, so a batch does it once for each tree, and then keeps count itself.
  auto [counted, first] = treeBytes.try_emplace(names[1], 0);
  size_t& total = counted->second;
  if (first) total = bytesAt(treeKey);
  // A node inside a stored row counts as new: the count errs on the side of the room.
  const size_t replaced = std::min(total, key == treeKey ? total : bytesAt(key));
  const size_t after = total - replaced + (json == "null" ? 0 : key.size() + json.size());
  // A write that makes a tree no larger is taken, so that a player who is over the room can still make room.
  if (after > total && after > maxTreeBytes)
    throw Refusal(fmt::format("The save would outgrow the {} MiB that a player may keep.", maxTreeBytes >> 20));
  total = after;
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

void Clerk::StartReset(const std::string& email) {
  if (!settings.mailResetCode) throw Refusal("This backend is not set up to send mail.");
  Spend(budgets::passwordResets);
  if (const auto code = accounts.StartReset(email)) outbox.push_back({accounts.FindByEmail(email)->email, *code});
}

}  // namespace backend
