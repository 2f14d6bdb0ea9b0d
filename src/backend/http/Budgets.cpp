/*
 * Keeps the room that an exchange leases in step with its body.
 */
#include "backend/http/Budgets.h"

namespace backend::http {

bool Reserve(Exchange& exchange, size_t total) {
  const size_t held = exchange.bodyRoom->Taken();
  return total <= held || exchange.bodyRoom->Take(total - held);
}

void Release(Exchange& exchange) { exchange.bodyRoom->GiveBack(); }

void Refuse(Exchange& exchange, unsigned status, const char* text) {
  exchange.refusal = status;
  exchange.refusalText = text;
  // A swap frees the memory, where clear would keep the capacity after its room is given back.
  std::string().swap(exchange.body);
  Release(exchange);
}

}  // namespace backend::http
