#pragma once

#include <memory>
#include <vector>

#include "engine/behavior/BehaviorNode.h"

namespace engine {

/// What a branch interrupts when one of its conditions changes: its own running child, the siblings after it, or both.
NAMED_ENUM(AbortType, None, Self, LowerPriority, Both);

using BehaviorNodes = std::vector<std::shared_ptr<BehaviorNode>>;

/// Runs its children in turn for as long as they answer `carryOn`: Success makes a sequence and Failure a selector.
class SerialNode : public BehaviorNode {
 public:
  SerialNode(BehaviorNodes children, TaskStatus carryOn, AbortType abort, bool shuffled);

  bool ConditionChanged() override;
  bool AbortsLowerPriority() const override { return abort == AbortType::LowerPriority || abort == AbortType::Both; }

 private:
  void Begin() override;
  TaskStatus Run(const BehaviorTick& tick) override;
  void End(bool aborted) override;

  BehaviorNodes children;
  TaskStatus carryOn;
  AbortType abort;
  bool shuffled;
  size_t current = 0;
};

/// Runs all its children at once. It succeeds when all have, and fails, ending the rest, as soon as one does.
class ParallelNode : public BehaviorNode {
 public:
  explicit ParallelNode(BehaviorNodes children) : children(std::move(children)) {}

 private:
  void Begin() override { fresh = true; }
  TaskStatus Run(const BehaviorTick& tick) override;
  void End(bool aborted) override;

  BehaviorNodes children;
  bool fresh = true;
};

/// Runs its child again and again, at most once a tick: `count` times, or for ever when that is 0.
class RepeatNode : public BehaviorNode {
 public:
  RepeatNode(std::shared_ptr<BehaviorNode> child, int count, bool endOnFailure)
      : child(std::move(child)), count(count), endOnFailure(endOnFailure) {}

 private:
  void Begin() override { done = 0; }
  TaskStatus Run(const BehaviorTick& tick) override;
  void End(bool aborted) override { child->Stop(aborted); }

  std::shared_ptr<BehaviorNode> child;
  int count, done = 0;
  bool endOnFailure;
};

/// Swaps its child's success and failure.
class InvertNode : public BehaviorNode {
 public:
  explicit InvertNode(std::shared_ptr<BehaviorNode> child) : child(std::move(child)) {}

  bool ConditionChanged() override { return child->ConditionChanged(); }
  bool AbortsLowerPriority() const override { return child->AbortsLowerPriority(); }

 private:
  TaskStatus Run(const BehaviorTick& tick) override;
  void End(bool aborted) override { child->Stop(aborted); }

  std::shared_ptr<BehaviorNode> child;
};

/// Succeeds after a random time between two, in game seconds.
class WaitNode : public BehaviorNode {
 public:
  WaitNode(float shortest, float longest) : shortest(shortest), longest(longest) {}

 private:
  void Begin() override;
  TaskStatus Run(const BehaviorTick& tick) override;

  float shortest, longest, left = 0;
  bool fresh = true;
};

}  // namespace engine
