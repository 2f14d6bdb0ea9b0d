#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace backend::http {

/// Threads that carry out jobs in the order they come, and finish all before they go. A job learns which of them runs it.
class Workers {
 public:
  using Job = std::function<void(unsigned worker)>;

  explicit Workers(unsigned count);

  void Post(Job job);
  void Finish();

 private:
  void Run(const std::stop_token& stop, unsigned worker);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<Job> jobs;
  bool finished = false;
  std::vector<std::jthread> threads;
};

}  // namespace backend::http
