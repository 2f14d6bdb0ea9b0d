#pragma once

#include <optional>

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(TaskStatus, Success, Failure, Running);

/// What every node of a tree learns in one tick.
struct BehaviorTick {
  /// Game seconds since the last one.
  float seconds = 0;
  /// Set when a leaf has caused its own tree to be disabled: no further leaf may run.
  bool halted = false;
};

/// A node of a running behaviour tree.
class BehaviorNode {
 public:
  virtual ~BehaviorNode() = default;

  /// Begins the node unless it is running, runs it, and ends it when it has finished.
  TaskStatus Tick(const BehaviorTick& tick);
  /// Ends it and whatever runs below it. `aborted` says that a conditional abort is the cause.
  void Stop(bool aborted);
  bool IsRunning() const { return status == TaskStatus::Running; }

  /// Whether a condition that its last run tested would now answer differently.
  virtual bool ConditionChanged() { return false; }
  /// Whether such a change interrupts the siblings after it.
  virtual bool AbortsLowerPriority() const { return false; }

 protected:
  virtual void Begin() {}
  virtual TaskStatus Run(const BehaviorTick& tick) = 0;
  virtual void End(bool aborted) {}

  std::optional<TaskStatus> status;
};

}  // namespace engine
