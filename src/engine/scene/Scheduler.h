#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

/// Runs a scene's routines and delayed calls, in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time(time) {}

  // Each ends early when its host is gone or the host's `epoch` counter has changed.
  RoutineHandle Start(const Tracked& host, const unsigned& epoch, Routine routine);
  RoutineHandle CallLater(const Tracked& host, const unsigned& epoch, float seconds, std::function<void()> call);

  void Run();
  /// Frees what has ended.
  void Sweep();

 private:
  std::shared_ptr<RoutineState> Add(const Tracked& host, const unsigned& epoch);
  void Resume(RoutineState& state);

  const Time& time;
  std::vector<std::shared_ptr<RoutineState>> states;
};

}  // namespace engine
