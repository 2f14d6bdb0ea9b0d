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
};

/// One thing asked of the service.
struct Request {
  Operation operation = Operation::Ready;
  Address address;
  std::string json;

  bool Changes() const { return operation == Operation::Write || operation == Operation::Delete; }
};

enum class Status {
  Ok,
  /// The request is wrong in itself, and asking again will not help.
  Refused,
  /// The service cannot be reached, or cannot use its store.
  Unavailable,
};

/// The answer to a request.
struct Reply {
  Status status = Status::Ok;
  /// JSON when it went well, else a sentence that says what is wrong.
  std::string text;

  bool Ok() const { return status == Status::Ok; }
};

}  // namespace backend
