#include "backend/client/Worker.h"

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
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
    auto job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace backend
