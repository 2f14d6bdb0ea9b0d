/*
 * Send keeps just the callback of each request, and the next Pump answers them with the stored
 * reason.
 */
#include "backend/client/UnopenedClient.h"

#include <utility>

namespace backend {

void UnopenedClient::Send(Request request, Callback onReply) {
  lostWrites |= request.Changes();
  waiting.push_back(std::move(onReply));
}

void UnopenedClient::Pump() {
  for (const Callback& callback : std::exchange(waiting, {}))
    if (callback) callback({Status::Unavailable, reason});
}

}  // namespace backend
