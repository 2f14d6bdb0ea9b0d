#pragma once

#include <functional>
#include <future>
#include <vector>

#include "backend/client/Client.h"
#include "backend/client/Worker.h"

namespace backend {

/// The queueing that every client needs: one batch of whole frames is under way at a time, on a worker, and the writes of a
/// batch that fails go back to the head of the queue. A subclass says how a batch reaches the service.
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

  /// In lockstep Pump waits for the last frame's batch, so every answer comes in the very next frame.
  explicit QueuedClient(bool lockstep) : lockstep(lockstep) {}

  /// Called on the main thread as each batch leaves. A subclass flushes in its destructor, so no courier outlives it.
  virtual Courier MakeCourier() = 0;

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

  void Dispatch();
  /// Waits for the batch under way, if there is one.
  void Collect();
  void Fail(std::string why, std::optional<StoreFault> fault);
  /// Puts the writes of a failed batch back, ahead of newer requests, and fails the rest of it.
  void RequeueWrites();

  const bool lockstep;
  Batch queued, sent;
  std::future<std::vector<Reply>> replies;
  std::vector<Answer> answers;
  std::string outage;
  std::optional<StoreFault> outageFault;
  bool signedOut = false;
  double secondsToRetry = 0;
  /// Last, so that it has stopped before the batch it reads goes.
  Worker worker;
};

}  // namespace backend
