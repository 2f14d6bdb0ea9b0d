#pragma once

#include <functional>
#include <future>
#include <vector>

#include "backend/Patience.h"
#include "backend/client/Client.h"
#include "backend/client/Worker.h"

namespace backend {

/// The queueing that every client needs: one batch of whole frames is under way at a time, on a worker, and the writes of a
/// batch that fails go back to the head of the queue. A subclass says how a batch reaches the service.
///
/// After an outage, or while the service makes this device's claim wait, nothing is sent until a pause has passed, which grows
/// with each try that fails again: writes wait in the queue, and every other request is answered at once with the reason, so
/// that a game that asks every frame costs the service one batch a pause. When the pause is over and nothing else is queued, a
/// probe finds out whether the service is back.
class QueuedClient : public Client {
 public:
  void Send(Request request, Callback onReply) override;
  void Pump() override;
  void EndFrame(double seconds) override;
  bool Flush() override;
  const std::string& Outage() const override { return outage; }
  std::optional<StoreFault> OutageFault() const override { return outageFault; }
  bool IsSignedOut() const override { return signedOut; }

 protected:
  /// Answers each request of a batch, on the worker, or throws an error that says why it could not.
  using Courier = std::function<std::vector<Reply>(const std::vector<Request>&)>;

  /// In lockstep Pump waits for the last frame's batch, so every answer comes in the very next frame. With a seed the pauses
  /// after an outage are drawn around their length.
  explicit QueuedClient(bool lockstep, std::optional<uint64_t> pauseSeed = std::nullopt)
      : lockstep(lockstep), backoff(pauseSeed) {}

  /// Called on the main thread as each batch leaves. A subclass flushes in its destructor, so no courier outlives it.
  virtual Courier MakeCourier() = 0;
  /// Whether the service has made this device's claim wait, and will let nothing else of it pass until it takes the claim.
  /// Asked on the main thread while no batch is under way.
  virtual bool ClaimWaits() const { return false; }

 private:
  struct Batch {
    std::vector<Request> requests;
    std::vector<Callback> callbacks;

    void Add(Request request, Callback callback);
  };
  struct Answer {
    Callback callback;
    Reply reply;
  };

  /// Why requests are held back, and what the held-back queries are answered.
  struct Hold {
    Status status;
    std::string text;
  };

  void Dispatch();
  /// Waits for the batch under way, if there is one.
  void Collect();
  void Fail(std::string why, std::optional<StoreFault> fault);
  void HoldBack(Hold why);
  /// During a pause.
  void AnswerQueriesHeld();
  /// Puts the writes of a failed batch back, ahead of newer requests, and fails the rest of it.
  void RequeueWrites();

  const bool lockstep;
  Batch queued, sent;
  std::future<std::vector<Reply>> replies;
  std::vector<Answer> answers;
  std::string outage;
  std::optional<StoreFault> outageFault;
  bool signedOut = false;
  std::optional<Hold> hold;
  double secondsToRetry = 0;
  Backoff backoff;
  /// Last, so that it has stopped before the batch it reads goes.
  Worker worker;
};

}  // namespace backend
