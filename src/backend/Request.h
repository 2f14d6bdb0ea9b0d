#pragma once

#include <string>

namespace backend {

/// A node of one of the JSON trees. "/" separates the levels of the path, one may end it, and an empty path is the root.
struct Address {
  std::string database;
  std::string path;
};

enum class Operation {
  /// Answers with the node's JSON, which is "null" where there is no node.
  Read,
  /// Replaces the node by the request's JSON. Writing "null" deletes it.
  Write,
  /// Deletes the node with all below it.
  Delete,
  /// Answers with the server's time in Unix milliseconds.
  Time,
  /// Succeeds when the service can be used.
  Ready,
  /// Proves that `identifier` is this client's, taking it if it is a GUID that the service never knew. Comes before its saves.
  Claim,
  /// With `email` and `password`. Answers with the account: {"identifier": ..., "email": ...}.
  CreateAccount,
  /// With `email` and `password`. Answers with the account.
  SignIn,
  /// Answers with the account of `identifier`, or "null" when it has none.
  GetAccount,
  /// Removes the account of `identifier` with its saves, scores and tokens.
  DeleteAccount,
  /// Ends a binding: deletes the saves of `identifier` and passes its scores and its blacklisting on to `heir`.
  HandOver,
  /// Mails a link to `email`. It also succeeds, without a mail, for an address that has no account.
  SendPasswordReset,
  /// Sets `password` for the account that was mailed the code in `credential`.
  ResetPassword,
  /// For the operator: `json` is true or false for `identifier`.
  SetBlacklisted,
  /// Answers with the names of the node's children, as a JSON array, without reading what they hold. A node with more
  /// children than one answer lists is refused.
  ReadNames,
  /// Answers with one page of the node: {"value": the JSON of its first rows from `after` on, "next": the `after` of the next
  /// page, or null after the last}. A large branch is thus read in answers of a few hundred kilobytes, whatever it holds.
  ReadPage,
};

/// One thing asked of the service.
struct Request {
  Operation operation = Operation::Ready;
  Address address;
  std::string json;
  std::string identifier, heir;
  std::string email, password;
  /// The secrets that prove the sender and the heir. A client that needs them fills them in.
  std::string credential, heirCredential;
  /// For ReadPage: where the page before ended, or empty for the first.
  std::string after;

  /// Whether it is a change that is safe to repeat, and so waits out an outage instead of failing.
  bool Changes() const {
    using enum Operation;
    return operation == Write || operation == Delete || operation == Claim || operation == HandOver;
  }
};

enum class Status {
  Ok,
  /// The request is wrong in itself, and asking again will not help.
  Refused,
  /// The service cannot be reached, or cannot use its store.
  Unavailable,
  /// The sender may not do that.
  Forbidden,
  /// The sender's credential is unknown or was revoked.
  SignedOut,
  /// Too many attempts; it may work later.
  Throttled,
  EmailAlreadyInUse,
  InvalidEmail,
  WeakPassword,
  /// Or no such account.
  WrongPassword,
};

/// The answer to a request.
struct Reply {
  Status status = Status::Ok;
  /// JSON when it went well, else a sentence that says what is wrong.
  std::string text;
  /// A new credential for the account in `text`. The client keeps it from the game.
  std::string token;

  bool Ok() const { return status == Status::Ok; }
};

}  // namespace backend
