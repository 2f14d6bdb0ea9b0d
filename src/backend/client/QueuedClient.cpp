/*
 * Turns single requests into batches and replies back into callbacks. Send only queues; EndFrame
 * moves the queue into the sent batch for the worker, Collect turns its replies or its error into
 * answers, and Pump runs the callbacks on its caller's thread. A valid future means that a batch
 * is under way, and until Collect has taken it the sent batch must stay untouched, because the
 * worker reads its requests by reference.
 */
#include "backend/client/QueuedClient.h"

#include <algorithm>
#include <utility>

namespace backend {

void QueuedClient::Batch::Add(Request request, Callback callback) {
  requests.push_back(std::move(request));
  callbacks.push_back(std::move(callback));
}

void QueuedClient::Send(Request request, Callback onReply) { queued.Add(std::move(request), std::move(onReply)); }

void QueuedClient::Pump() {
  if (replies.valid() && (lockstep || replies.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) Collect();
  // Taken out first, so that a callback that leads to new answers cannot change the list being
  // walked.
  for (const Answer& answer : std::exchange(answers, {}))
    if (answer.callback) answer.callback(answer.reply);
}

void QueuedClient::EndFrame(double seconds) {
  secondsToRetry -= seconds;
  if (replies.valid()) return;
  if (hold && secondsToRetry > 0) return AnswerQueriesHeld();
  if (hold && queued.requests.empty()) queued.Add({Operation::Ready}, {});
  if (!queued.requests.empty()) Dispatch();
}

// Sends even during a pause. The first Collect may requeue a failed batch's writes, which then get
// another try; false means that writes are still queued.
bool QueuedClient::Flush() {
  Collect();
  if (queued.requests.empty()) return true;
  Dispatch();
  Collect();
  return queued.requests.empty();
}

void QueuedClient::Dispatch() {
  sent = std::exchange(queued, {});
  replies = worker.Start([courier = MakeCourier(), &requests = sent.requests] { return courier(requests); });
}

void QueuedClient::Collect() {
  if (!replies.valid()) return;
  try {
    // The future is invalid after this even if it throws, so the handlers too run with no batch
    // under way.
    std::vector<Reply> received = replies.get();
    signedOut |= std::ranges::count(received, Status::SignedOut, &Reply::status) > 0;
    const auto throttled = std::ranges::find(received, Status::Throttled, &Reply::status);
    // The batch was answered, so its requests get their replies below even when a pause starts,
    // and none is queued again.
    if (ClaimWaits()) {
      HoldBack({Status::Throttled, throttled != received.end() ? throttled->text : "The service makes this device wait."});
    } else {
      hold.reset();
      backoff.Reset();
    }
    for (size_t i = 0; i < received.size(); i++) answers.push_back({std::move(sent.callbacks[i]), std::move(received[i])});
    outage.clear();
    outageFault.reset();
  } catch (const StoreError& error) {
    Fail(error.what(), error.fault);
  } catch (const std::exception& error) {
    Fail(error.what(), std::nullopt);
  }
}

void QueuedClient::Fail(std::string why, std::optional<StoreFault> fault) {
  outage = std::move(why);
  outageFault = fault;
  HoldBack({Status::Unavailable, outage});
  RequeueWrites();
}

void QueuedClient::HoldBack(Hold why) {
  hold = std::move(why);
  secondsToRetry = backoff.Next();
}

void QueuedClient::AnswerQueriesHeld() {
  Batch kept;
  for (size_t i = 0; i < queued.requests.size(); i++) {
    if (queued.requests[i].Changes()) {
      kept.Add(std::move(queued.requests[i]), std::move(queued.callbacks[i]));
    } else {
      answers.push_back({std::move(queued.callbacks[i]), {hold->status, hold->text}});
    }
  }
  queued = std::move(kept);
}

void QueuedClient::RequeueWrites() {
  // With write A and query B sent and write C queued since, the queue becomes A, C, and B is
  // answered as unavailable.
  Batch later = std::exchange(queued, {});
  for (size_t i = 0; i < sent.requests.size(); i++) {
    if (sent.requests[i].Changes()) {
      queued.Add(std::move(sent.requests[i]), std::move(sent.callbacks[i]));
    } else {
      answers.push_back({std::move(sent.callbacks[i]), {Status::Unavailable, outage}});
    }
  }
  for (size_t i = 0; i < later.requests.size(); i++) queued.Add(std::move(later.requests[i]), std::move(later.callbacks[i]));
}

}  // namespace backend
