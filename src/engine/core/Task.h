#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

namespace detail {

/// The outcome of a task and the coroutines that wait for it.
struct TaskStateBase {
  /// Logs an error that nobody looked at.
  ~TaskStateBase();
  /// Resumes the waiters.
  void Finish();
  /// Frees the waiters of a task that can never finish.
  void Abandon();
  void Rethrow();

  std::vector<std::coroutine_handle<>> waiters;
  std::exception_ptr error;
  bool done = false, errorSeen = false;
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskPromise;

}  // namespace detail

/// A coroutine that waits for the backend, an asset or real time. It runs to its first real wait inside the call and goes on
/// whether or not the Task is kept. Awaiting it gives its value or throws its error; an error that nobody awaits is logged.
/// Take parameters by value, and never write one as a lambda with captures: both would dangle after the first wait.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  /// No task at all, which counts as done.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

  bool IsDone() const { return !state || state->done; }
  /// The value of a task that is done; throws its error.
  T Result() const {
    if (state) state->Rethrow();
    if constexpr (!std::is_void_v<T>) return state ? state->value.value() : T();
  }

  bool await_ready() const { return IsDone(); }
  // Only tasks may await tasks, because a waiter that is abandoned is destroyed. A routine polls IsDone.
  template <class U>
  void await_suspend(std::coroutine_handle<detail::TaskPromise<U>> waiter) const {
    state->waiters.push_back(waiter);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

/// The source of a task that a callback finishes. Copies share it; when the last goes unfinished, its waiters are freed.
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>(owner->state); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    if (owner->state->done) return;
    owner->state->value.emplace(std::forward<Value>(value)...);
    std::shared_ptr(owner->state)->Finish();
  }
  void Reject(std::exception_ptr error) const {
    if (owner->state->done) return;
    owner->state->error = std::move(error);
    std::shared_ptr(owner->state)->Finish();
  }

 private:
  struct Owner {
    ~Owner() { state->Abandon(); }
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
  };
  std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};

/// Waits for all of them, then throws the first error, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

namespace detail {

template <class T>
struct TaskReturn {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};
template <>
struct TaskReturn<void> {
  void return_void() {}
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
struct TaskPromise : TaskReturn<T> {
  TaskPromise() = default;
  /// A member coroutine of a class with KeepAlive (every component) holds its object's memory until it ends.
  template <class Self, class... Rest>
    requires requires(Self& self) { self.KeepAlive(); }
  TaskPromise(Self& self, Rest&...) : host(self.KeepAlive()) {}
  ~TaskPromise() {
    if (this->state) this->state->Abandon();
  }

  Task<T> get_return_object() { return Task<T>(this->state); }
  std::suspend_never initial_suspend() { return {}; }
  void unhandled_exception() { this->state->error = std::current_exception(); }

  struct Finisher : std::suspend_always {
    void await_suspend(std::coroutine_handle<TaskPromise> self) noexcept {
      const auto state = std::move(self.promise().state);
      self.destroy();
      state->Finish();
    }
  };
  Finisher final_suspend() noexcept { return {}; }

  std::shared_ptr<const void> host;
};

}  // namespace detail
}  // namespace engine
