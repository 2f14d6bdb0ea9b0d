/*
 * Runs posted jobs on a set of threads that share one locked queue, or on the caller's own thread
 * once Finish is done.
 */
#include "backend/http/Workers.h"

namespace backend::http {

Workers::Workers(unsigned count) {
  for (unsigned i = 0; i < count; i++) threads.emplace_back([this, i](const std::stop_token& stop) { Run(stop, i); });
}

void Workers::Post(Job job) {
  std::unique_lock lock(mutex);
  // Once they have gone, the caller does what is left.
  if (finished) {
    lock.unlock();
    return job(0);
  }
  jobs.push_back(std::move(job));
  lock.unlock();
  wake.notify_one();
}

void Workers::Finish() {
  // Destroying a jthread requests its stop and joins it. The mutex must be free meanwhile, because
  // Run takes it.
  threads.clear();
  const std::scoped_lock lock(mutex);
  finished = true;
}

void Workers::Run(const std::stop_token& stop, unsigned worker) {
  std::unique_lock lock(mutex);
  // After a stop request this still returns true while jobs remain, so the queue is emptied first.
  while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job(worker);
    lock.lock();
  }
}

}  // namespace backend::http
