#include "backend/client/Worker.h"

#include <csignal>

namespace backend {

Worker::Worker() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

std::future<std::vector<Reply>> Worker::Start(std::function<std::vector<Reply>()> job) {
  std::unique_lock lock(mutex);
  auto replies = jobs.emplace_back(std::move(job)).get_future();
  lock.unlock();
  wake.notify_one();
  return replies;
}

void Worker::Run(const std::stop_token& stop) {
  // So that a handler of fatal signals that asks for an alternate stack, as a crash reporter does, still runs when a job
  // overflows this thread's stack. A thread may have been given one already, by a sanitizer say.
  std::vector<char> signalStack(64 * 1024);
  stack_t own{.ss_sp = signalStack.data(), .ss_flags = 0, .ss_size = signalStack.size()}, current{};
  const bool given = sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) && sigaltstack(&own, nullptr) == 0;
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
    auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
  own.ss_flags = SS_DISABLE;
  if (given) sigaltstack(&own, nullptr);
}

}  // namespace backend
