#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

// What a routine can wait for, besides another Routine or a RoutineHandle. Each wait lasts at least until the next frame.
struct NextFrame {};
struct Seconds {
  float seconds;
};
struct RealSeconds {
  float seconds;
};

/// Names a started routine or a delayed call. Dropping the handle stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> state;
};

/// A coroutine that a component runs with StartRoutine. Take parameters by value (a Ref for an object), and never write one as a
/// lambda with captures: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) { return {}; }
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    /// Runs another routine as part of this one.
    std::suspend_always await_transform(Routine inner);
    std::suspend_always await_transform(RoutineHandle other);

    RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

  std::coroutine_handle<promise_type> frame;
};

}  // namespace engine
