#include "backend/service/Service.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Layout.h"
#include "backend/Secrets.h"
#include "backend/service/Clerk.h"
#include "backend/service/Leaderboard.h"
#include "backend/service/Refusal.h"
#include "backend/service/RowBudget.h"

namespace backend {
namespace {

bool OnlyLooks(const Request& request) {
  using enum Operation;
  return request.operation == Read || request.operation == Time || request.operation == Ready || request.operation == GetAccount;
}

/// The part of a remote sender's address that has budgets, or "" for one that has none.
std::string NetworkOf(Sender sender, const std::string& address) {
  return sender == Sender::Remote && !address.empty() ? Throttle::NetworkOf(address) : "";
}

ServiceSettings WithThrottleKey(ServiceSettings settings) {
  if (settings.throttleKey.empty()) settings.throttleKey = NewSecret();
  return settings;
}

}  // namespace

TooMuchAsked::TooMuchAsked()
    : std::runtime_error(fmt::format("The batch asks for more than the {} MiB that one answer may hold.", maxReplyBytes >> 20)) {}

Service::Service(std::unique_ptr<Store> opened, ServiceSettings chosen, int64_t now)
    : store(std::move(opened)), settings(WithThrottleKey(std::move(chosen))) {
  store->Transact(Store::Access::ReadWrite, [&](Transaction& rows) {
    // Earlier versions kept attempts under a plain hash of the address, and for ever.
    for (const char* old : {"sign-in-attempts", "reset-attempts"}) rows.EraseRange(old, "0", "g");
    if (!rows.Get("service", "created")) rows.Put("service", "created", std::to_string(now));
    // What a new store is given, and what one that has lost it is given again: without these rows the gates would stay shut
    // for ever, and the season would never end. A row that holds anything, even damage, is left as it is.
    const auto missing = [](const Tree& tree, const char* path) {
      try {
        return tree.Fetch(path).IsNull();
      } catch (const Refusal&) {
        return false;
      }
    };
    Tree published(rows, layout::settingsDatabase), leaderboard(rows, layout::leaderboardDatabase);
    if (missing(published, layout::serverStatus)) published.Write(layout::serverStatus, std::to_string(layout::statusOpen));
    if (missing(published, layout::requiredVersion))
      published.Write(layout::requiredVersion, fmt::format("\"{}\"", settings.requiredVersion));
    if (missing(leaderboard, layout::currentSeason))
      leaderboard.Write(layout::currentSeason, std::to_string(now + settings.seasonLength.count()));
  });
}

std::vector<PasswordProof> Service::PreparePasswords(std::span<const Request> requests, int64_t now, Sender sender,
                                                     const std::string& address) {
  std::vector<PasswordProof> proofs(requests.size());
  if (std::ranges::none_of(requests, HasPassword)) return proofs;
  const std::string network = NetworkOf(sender, address);
  const std::scoped_lock lock(storeMutex);
  store->Transact(Store::Access::ReadWrite, [&](Transaction& rows) {
    Accounts accounts(rows, now, settings.throttleKey);
    for (size_t i = 0; i < requests.size(); i++)
      if (HasPassword(requests[i])) proofs[i] = accounts.Prepare(requests[i], network);
  });
  return proofs;
}

std::vector<PasswordProof> Service::ProvePasswords(std::span<const Request> requests, int64_t now, Sender sender,
                                                   const std::string& address) {
  std::vector<PasswordProof> proofs = PreparePasswords(requests, now, sender, address);
  for (size_t i = 0; i < requests.size(); i++) {
    if (proofs[i].work == PasswordProof::Work::None) continue;
    hashing.acquire();
    const struct Release {
      std::counting_semaphore<>& held;
      ~Release() { held.release(); }
    } release{hashing};
    proofs[i].Do(requests[i].password);
  }
  return proofs;
}

std::vector<Reply> Service::Execute(std::span<const Request> requests, int64_t now, Sender sender, const std::string& address,
                                    SharedRoom::Lease* room, std::span<const PasswordProof> proven) {
  const std::string network = NetworkOf(sender, address);
  std::vector<PasswordProof> proofs;
  if (proven.empty()) proofs = ProvePasswords(requests, now, sender, address);
  if (proven.empty()) proven = proofs;
  if (proven.size() != requests.size()) throw std::logic_error("A batch's passwords were proven for other requests.");
  // Reading a large value takes long, and needs no store.
  const std::vector<Clerk::PreparedWrite> writes = Clerk::PrepareWrites(requests);
  std::vector<Reply> replies;
  std::vector<Clerk::Mail> outbox;
  std::vector<Clerk::Reading> readings;
  // False when it had to close the season and might not write.
  const auto attempt = [&](Store::Access access) {
    bool answered = false;
    const std::scoped_lock lock(storeMutex);
    store->Transact(access, [&](Transaction& rows) {
      // A run that is made again takes its room again.
      if (room) room->GiveBack();
      if (Leaderboard leaderboard(rows); leaderboard.HasSeasonEnded(now)) {
        if (access == Store::Access::ReadOnly) return;
        leaderboard.CloseSeason(now, settings.seasonLength);
      }
      const bool remote = sender == Sender::Remote;
      RowBudget budget(rows, remote ? maxBatchRows : SIZE_MAX, remote ? maxBatchReadBytes : SIZE_MAX);
      Clerk clerk(budget, {settings, now, sender, network, proven, writes, room});
      replies = clerk.Answer(requests);
      outbox = std::move(clerk.outbox);
      readings = std::move(clerk.readings);
      answered = true;
    });
    return answered;
  };
  if (!std::ranges::all_of(requests, OnlyLooks) || !attempt(Store::Access::ReadOnly)) attempt(Store::Access::ReadWrite);

  // The JSON of what was read is made once the store is free for others.
  for (Clerk::Reading& reading : readings) {
    try {
      replies[reading.request].text = reading.Json();
    } catch (const Refusal& refusal) {
      replies[reading.request] = {refusal.status, refusal.what()};
    }
    reading.found = {};
  }

  // Handed on once the store is free again. Whatever becomes of a mail, the answer is the same as for an address that has no
  // account, which gets none.
  for (const Clerk::Mail& mail : outbox) {
    try {
      settings.mailResetCode(mail.email, mail.code, network);
    } catch (const std::exception&) {
      // The mailer says why itself.
    }
  }
  return replies;
}

std::string Service::Operate(const Request& request, int64_t now) {
  Reply reply = std::move(Execute({&request, 1}, now).front());
  if (!reply.Ok()) throw Refusal(reply.text, reply.status);
  return std::move(reply.text);
}

int64_t SystemTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace backend
