#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Request.h"
#include "backend/service/Accounts.h"
#include "backend/service/SharedRoom.h"

namespace backend::http {

enum class Route { Batch, ResetPage, Reset, Unknown };

/// One request, from its head to its answer.
struct Exchange {
  struct Answer {
    unsigned status;
    std::string text;
    const char* type;
  };

  /// Where it is: its body arriving, with a worker while its connection is put aside, or its answer being sent.
  enum class Stage { Receiving, Working, Answering };

  Route route;
  Stage stage = Stage::Receiving;
  /// When its head had arrived, and how much of its body has arrived since, which the body's deadline follows.
  std::chrono::steady_clock::time_point begun;
  size_t received = 0;
  /// The reset's code, which the address holds.
  std::string code;
  /// The client's network address, which has budgets for what costs the service much.
  std::string client;
  /// The part of that address that one party holds, whose bodies share a budget.
  std::string network;
  std::string body;
  /// A batch's, once a worker has read them, or why it could not.
  std::vector<Request> requests;
  std::string malformed;
  /// What its passwords needed, once they have been hashed or checked; empty while none was.
  std::vector<PasswordProof> proofs;
  /// Made by a worker while the connection is put aside.
  std::optional<Answer> answer;
  /// The room that its body and its replies take, until the exchange ends with the answer sent.
  std::unique_ptr<SharedRoom::Lease> bodyRoom, replies;
  /// Set when the body cannot be taken. It is still received, and dropped, so that the client hears why.
  unsigned refusal = 0;
  std::string refusalText;
};

}  // namespace backend::http
