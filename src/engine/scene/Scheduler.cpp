/*
 * Keeps a RoutineState for each started routine or delayed call and resumes it once it is due.
 * Start runs a routine at once up to its first wait; from then on Run resumes it. A `co_await`
 * goes through an await_transform, which notes in the state what to wait for, and IsDue reads that
 * back. Stop sets a flag, and Sweep frees the state later.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Frame times are rounded to binary32, so thirty of them may add up to a hair less than half a second.
constexpr double kSlack = 1e-5;

}  // namespace

struct RoutineState {
  // Innermost frame first, as it may refer to locals of the routines that await it.
  ~RoutineState() {
    while (!stack.empty()) stack.pop_back();
  }
  // The epoch is read after the host has proved to be there, since the counter may go with it.
  bool IsAlive() const { return !ended && host.Target() && *hostEpoch == epoch; }
  // Even a wait of 0 seconds needs a later frame. With `until` at 0.5, a clock at 0.499995 is due,
  // thanks to the slack.
  bool IsDue() const { return time->frame > waitingSince && (!clock || *clock + kSlack >= until) && !awaited.IsRunning(); }
  void WaitFor(const double& someClock, float seconds) {
    clock = &someClock;
    until = someClock + seconds;
  }

  // Add fills the first four members by position, so their order must stay.
  const Time* time;
  RefBase host;
  const unsigned* hostEpoch;
  unsigned epoch;
  bool ended = false;
  /// The routine and those it awaits, innermost last; or, for a delayed call, the call.
  std::vector<Routine> stack;
  std::function<void()> call;
  uint64_t waitingSince = 0;
  const double* clock = nullptr;
  double until = 0;
  RoutineHandle awaited;
};

bool RoutineHandle::IsRunning() const {
  const auto held = state.lock();
  return held && held->IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto held = state.lock()) held->ended = true;
}

void Routine::promise_type::unhandled_exception() {
  LogCurrentException("routine");
  state->ended = true;
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  state->WaitFor(state->time->elapsed, wait.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  state->WaitFor(state->time->unscaledElapsed, wait.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  state->stack.push_back(std::move(inner));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  state->awaited = std::move(other);
  return {};
}

std::shared_ptr<RoutineState> Scheduler::Add(const Tracked& host, const unsigned& epoch) {
  return states.emplace_back(std::make_shared<RoutineState>(&time, RefBase(nullptr, &host), &epoch, epoch));
}

RoutineHandle Scheduler::Start(const Tracked& host, const unsigned& epoch, Routine routine) {
  const auto state = Add(host, epoch);
  state->stack.push_back(std::move(routine));
  Resume(*state);
  return RoutineHandle(state);
}

RoutineHandle Scheduler::CallLater(const Tracked& host, const unsigned& epoch, float seconds, std::function<void()> call) {
  const auto state = Add(host, epoch);
  state->call = std::move(call);
  state->waitingSince = time.frame;
  state->WaitFor(time.elapsed, seconds);
  return RoutineHandle(state);
}

void Scheduler::Resume(RoutineState& state) {
  state.clock = nullptr;
  state.awaited = {};
  state.waitingSince = time.frame;
  if (state.call) {
    // Set before the call, so that it runs once even if it throws.
    state.ended = true;
    Guarded("delayed call", state.call);
  }
  while (state.IsAlive()) {
    // When a routine awaits another, the stack grows from 1 to 2 and the inner one starts in this
    // same frame; when that ends, the outer one goes on at once. An unchanged depth means a real
    // wait.
    const size_t depth = state.stack.size();
    const auto frame = state.stack.back().frame;
    frame.promise().state = &state;
    frame.resume();
    if (frame.done()) {
      state.stack.pop_back();
      state.ended |= state.stack.empty();
    } else if (state.stack.size() == depth) {
      return;
    }
  }
}

void Scheduler::Run() {
  // The count is taken beforehand, as routines started meanwhile have had their first run in
  // Start. Indices stay good when the vector grows.
  for (size_t i = 0, count = states.size(); i < count; i++) {
    RoutineState& state = *states[i];
    if (state.IsAlive() && state.IsDue()) Resume(state);
  }
  Sweep();
}

void Scheduler::Sweep() {
  // Freeing a frame runs destructors, which must find the list in order.
  std::vector<std::shared_ptr<RoutineState>> ended;
  for (auto& state : states) {
    if (!state->IsAlive()) ended.push_back(std::move(state));
  }
  std::erase(states, nullptr);
}

}  // namespace engine
