#pragma once

#include <stdexcept>
#include <string>

#include "backend/Request.h"

namespace backend {

/// Ends one request with that status, before it has changed anything of the players'. The rest of its batch goes on.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& why, Status status = Status::Refused) : std::runtime_error(why), status(status) {}
  Status status;
};

}  // namespace backend
