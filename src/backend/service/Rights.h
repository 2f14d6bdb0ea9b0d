#pragma once

#include <cstdint>

#include "backend/Request.h"

namespace backend {

class Transaction;

enum class Permit {
  Full,
  /// The request reads another player's "PlayerSave", and gets only its public part.
  PublicProfile,
};

/// What a client that is not trusted may have of a request. Throws a Refusal when that is nothing.
Permit Authorize(Transaction& rows, const Request& request, int64_t now);

}  // namespace backend
