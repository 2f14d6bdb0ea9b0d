#pragma once

#include "engine/behavior/Branches.h"

namespace engine {

class BehaviorTask;
class BehaviorTree;
class Json;
class Reader;
struct ClassInfo;

NAMED_ENUM(BranchKind, Sequence, Selector, RandomSelector, Parallel, Repeat, Invert, Wait);

/// A node of a tree as content describes it, with everything below it.
struct BehaviorPlan {
  /// References in the leaves' fields start from the reader's object. Throws a DataError.
  static BehaviorPlan Read(const Json& json, Reader& reader);
  /// The same plan with leaves of its own, whose references follow a clone under way.
  BehaviorPlan Copy() const;
  /// The running nodes, which share this plan's leaves.
  std::shared_ptr<BehaviorNode> Build(BehaviorTree& tree) const;

  /// A leaf and its class; without one the node is a branch.
  std::shared_ptr<BehaviorTask> task;
  const ClassInfo* taskClass = nullptr;
  BranchKind kind = BranchKind::Sequence;
  std::vector<BehaviorPlan> children;
  AbortType abort = AbortType::None;
  int count = 0;
  bool endOnFailure = false;
  float shortestWait = 0, longestWait = 0;
};

}  // namespace engine
