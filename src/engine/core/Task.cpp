/*
 * Settles what becomes of a task's waiters and its error: finishing resumes them, abandoning
 * destroys their coroutines, and rethrowing marks the error as seen, so that the destructor
 * doesn't report it.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace engine {

detail::TaskStateBase::~TaskStateBase() {
  if (error && !errorSeen) Guarded("task", [this] { Rethrow(); });
}

void detail::TaskStateBase::Finish() {
  // Set before any waiter runs, so one that awaits this task again goes straight on.
  done = true;
  for (const auto waiter : std::exchange(waiters, {})) waiter.resume();
}

void detail::TaskStateBase::Abandon() {
  for (const auto waiter : std::exchange(waiters, {})) waiter.destroy();
}

void detail::TaskStateBase::Rethrow() {
  errorSeen = true;
  if (error) std::rethrow_exception(error);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // Tasks start when they are called, so awaiting them in turn doesn't run them one by one. A
  // failure doesn't stop the loop, and the error kept is the first in list order, not in time.
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace engine
