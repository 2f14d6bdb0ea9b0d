/*
 * Implements the nodes that steer others. Each ticks its children through BehaviorNode::Tick and
 * keeps its progress between ticks, which Begin resets for a new run. Their End methods may stop
 * children freely, since stopping one that is not running does nothing.
 */
#include "engine/behavior/Branches.h"

#include <utility>

#include "engine/core/Random.h"

namespace engine {

SerialNode::SerialNode(BehaviorNodes children, TaskStatus carryOn, AbortType abort, bool shuffled)
    : children(std::move(children)), carryOn(carryOn), abort(abort), shuffled(shuffled) {}

void SerialNode::Begin() {
  current = 0;
  if (shuffled) Rng().Shuffle(children);
}

bool SerialNode::ConditionChanged() {
  // Children after the current one were not reached in the last run. The second bound matters when
  // every child answered carryOn, as current then equals the number of children.
  for (size_t i = 0; i <= current && i < children.size(); i++) {
    if (children[i]->ConditionChanged()) return true;
  }
  return false;
}

TaskStatus SerialNode::Run(const BehaviorTick& tick) {
  const bool abortsSelf = abort == AbortType::Self || abort == AbortType::Both;
  // Tests the finished children again, earliest first. If the third of three is running and the
  // first one's condition flips, the third is stopped as aborted and the first is ticked in this
  // same tick.
  for (size_t i = 0; i < current; i++) {
    if ((abortsSelf || children[i]->AbortsLowerPriority()) && children[i]->ConditionChanged()) {
      children[current]->Stop(true);
      current = i;
    }
  }
  for (; current < children.size(); current++) {
    const TaskStatus result = children[current]->Tick(tick);
    // Running and the deciding answer both leave here with current on that child, so the next tick
    // resumes there and End knows what to stop.
    if (result != carryOn) return result;
  }
  return carryOn;
}

void SerialNode::End(bool aborted) {
  if (current < children.size()) children[current]->Stop(aborted);
}

TaskStatus ParallelNode::Run(const BehaviorTick& tick) {
  const bool startsAll = std::exchange(fresh, false);
  TaskStatus result = TaskStatus::Success;
  for (const auto& child : children) {
    // A child that finished earlier must have succeeded, as a failure ends the node at once, so
    // skipping it cannot hide a failure.
    if (!startsAll && !child->IsRunning()) continue;
    const TaskStatus answer = child->Tick(tick);
    if (answer == TaskStatus::Failure) return answer;
    if (answer == TaskStatus::Running) result = answer;
  }
  return result;
}

void ParallelNode::End(bool aborted) {
  for (const auto& child : children) child->Stop(aborted);
}

TaskStatus RepeatNode::Run(const BehaviorTick& tick) {
  const TaskStatus result = child->Tick(tick);
  if (result == TaskStatus::Running || (endOnFailure && result == TaskStatus::Failure)) return result;
  // With a count of 3, the first two finishes answer Running, so the child begins afresh next
  // tick, and the third passes on its own result. Unless endOnFailure is set, a failed pass counts
  // like any other.
  return count > 0 && ++done >= count ? result : TaskStatus::Running;
}

TaskStatus InvertNode::Run(const BehaviorTick& tick) {
  const TaskStatus result = child->Tick(tick);
  if (result == TaskStatus::Running) return result;
  return result == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

void WaitNode::Begin() {
  left = shortest < longest ? Rng().Range(shortest, longest) : shortest;
  fresh = true;
}

TaskStatus WaitNode::Run(const BehaviorTick& tick) {
  // The first tick's seconds passed before the wait began.
  if (!std::exchange(fresh, false)) left -= tick.seconds;
  // A wait of 0.5 with ticks of 0.3 runs on its first tick, has 0.2 left after the second and
  // succeeds on the third.
  return left > 0.f ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine
