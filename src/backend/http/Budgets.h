#pragma once

#include <cstddef>

#include "backend/http/Exchange.h"
#include "backend/http/Wire.h"
#include "backend/service/Service.h"

namespace backend::http {

/// What the bodies being received may hold in all, so that many slow uploads cannot fill the memory, and what those from one
/// network may hold, so that a few slow uploads from one client cannot take all of it and turn every other player away.
inline constexpr size_t bodyBudgetBytes = 256 << 20;
inline constexpr size_t networkBodyBytes = 2 * wire::maxBodyBytes;
/// What the rows found for the replies being made and sent may hold, in all and for one network. A reply on the wire takes up
/// to about twice its rows, and stays until the client has read it.
inline constexpr size_t replyRoomBytes = 128 << 20;
inline constexpr size_t networkReplyBytes = 2 * maxReplyBytes;

/// Grows the part of the budget of bodies that the exchange holds to `total`.
bool Reserve(Exchange& exchange, size_t total);
void Release(Exchange& exchange);
/// Drops what the body holds, and answers it with `status` once it has arrived.
void Refuse(Exchange& exchange, unsigned status, const char* text);

}  // namespace backend::http
