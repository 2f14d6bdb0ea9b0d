#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/Request.h"

namespace backend {

/// A thread that gets batches of requests answered, one after the other, so that no frame waits for a disk or a network.
class Worker {
 public:
  Worker();

  /// The future holds the job's replies, or what it threw.
  std::future<std::vector<Reply>> Start(std::function<std::vector<Reply>()> job);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::packaged_task<std::vector<Reply>()>> jobs;
  std::jthread thread;
};

}  // namespace backend
