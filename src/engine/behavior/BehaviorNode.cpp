/*
 * Drives a node's life cycle: Tick begins, runs and ends it, and Stop cuts it short.
 */
#include "engine/behavior/BehaviorNode.h"

namespace engine {

TaskStatus BehaviorNode::Tick(const BehaviorTick& tick) {
  if (!tick.halted && !IsRunning()) {
    status = TaskStatus::Running;
    Begin();
  }
  // The tree shares its tick by reference, so Begin itself may have set this flag by disabling the
  // tree. Staying Running leaves the node for the tree's Stop to end.
  if (tick.halted) return TaskStatus::Running;
  const TaskStatus result = Run(tick);
  status = result;
  if (result != TaskStatus::Running) End(false);
  return result;
}

void BehaviorNode::Stop(bool aborted) {
  if (!IsRunning()) return;
  // Forgetting the result means a stopped condition has no old answer to compare with, unlike one
  // that finished.
  status.reset();
  End(aborted);
}

}  // namespace engine
