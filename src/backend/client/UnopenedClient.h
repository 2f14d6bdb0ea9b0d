#pragma once

#include <vector>

#include "backend/client/Client.h"

namespace backend {

/// The backend of a game whose own store could not be opened. Every request fails with the reason, which nothing mends while
/// the game runs, so that the game can show it instead of its usual start.
class UnopenedClient final : public Client {
 public:
  explicit UnopenedClient(const StoreError& error) : reason(error.what()), fault(error.fault) {}

  void Send(Request request, Callback onReply) override;
  void Pump() override;
  void EndFrame(double) override {}
  /// Whatever was sent is lost, so only nothing at all counts as stored.
  bool Flush() override { return !lostWrites; }
  const std::string& Outage() const override { return reason; }
  std::optional<StoreFault> OutageFault() const override { return fault; }
  bool IsSignedOut() const override { return false; }

 private:
  const std::string reason;
  const StoreFault fault;
  std::vector<Callback> waiting;
  bool lostWrites = false;
};

}  // namespace backend
