#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/service/Accounts.h"
#include "backend/service/Credentials.h"
#include "backend/service/Players.h"
#include "backend/service/Refusal.h"
#include "backend/service/Service.h"

namespace backend {

/// Carries out one sender's requests within one transaction.
class Clerk {
 public:
  struct Mail {
    std::string email, code;
  };
  /// A read whose JSON is made once the store is free again.
  struct Reading {
    size_t request;
    Tree::Found found;
    /// Whether it is another player's profile, which shows only a little of the player record that it found.
    bool profile = false;
    bool blacklisted = false;

    std::string Json() const;
  };

  /// A write's value, read before the store is locked, or why it could not be.
  struct PreparedWrite {
    std::optional<Tree::Change> change;
    std::optional<Refusal> refusal;
  };
  /// One for each request; only the writes' are filled in.
  static std::vector<PreparedWrite> PrepareWrites(std::span<const Request> requests);

  /// Who asks, and what was done for the batch before the store was locked.
  struct Visit {
    const ServiceSettings& settings;
    int64_t now;
    Sender sender;
    /// Empty for one whose address is unknown or need not be counted.
    const std::string& network;
    /// One for each request.
    std::span<const PasswordProof> proofs;
    std::span<const PreparedWrite> writes;
    /// Where what the reads find is counted, if anywhere.
    SharedRoom::Lease* room = nullptr;
  };

  Clerk(Transaction& rows, const Visit& visit);

  std::vector<Reply> Answer(std::span<const Request> requests);

  /// To be sent once the transaction has been committed.
  std::vector<Mail> outbox;
  std::vector<Reading> readings;

 private:
  Reply Perform(const Request& request, size_t place);
  Tree OpenTree(const std::string& database) const;
  Reply Read(const Address& address, size_t place);
  Reply ReadProfile(const std::string& identifier, size_t place);
  /// Counts what a read found against the bound on replies.
  void Keep(Reading reading);
  /// `prepared` is null for a deletion.
  void Write(const Address& address, const std::string& json, const PreparedWrite* prepared);
  void CheckRoom(const std::vector<std::string>& names, const std::string& json);
  Reply Admit(const Account& account);
  void DeleteAccount(const Request& request);
  void StartReset(const std::string& email);
  /// Spends of the sender's budget, when it has one.
  void Spend(const Budget& budget);

  Transaction& rows;
  const ServiceSettings& settings;
  const int64_t now;
  const bool remote;
  const std::string& network;
  const std::span<const PasswordProof> proofs;
  const std::span<const PreparedWrite> writes;
  SharedRoom::Lease* const room;
  Accounts accounts{rows, now, settings.throttleKey};
  Credentials credentials{rows, now};
  Players players{rows};
  Throttle throttle{rows, settings.throttleKey, now};
  size_t replyBytes = 0;
  /// By identifier, the bytes of each tree that the batch has written to.
  std::unordered_map<std::string, size_t> treeBytes;
  /// What counting the room has read of the store, which takes as long as reading the rows would.
  size_t countedBytes = 0;
};

}  // namespace backend
