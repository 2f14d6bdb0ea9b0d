#pragma once

#include "engine/behavior/BehaviorNode.h"
#include "engine/core/Ref.h"

namespace engine {

class BehaviorTree;
class GameObject;

/// A leaf of a behaviour tree. It lives as long as its tree and keeps its fields between runs. A subclass describes its fields
/// with `static void Describe(Schema<X>&)`, and its .cpp says `REGISTER_CLASS(X);` so that trees can name it.
class BehaviorTask : public Tracked, public BehaviorNode {
 public:
  BehaviorTree& GetTree() const { return *tree; }
  /// The tree's object.
  GameObject& Object() const;
  /// Game time, in seconds.
  float Now() const;
  float DeltaTime() const;

 protected:
  /// Each time it begins to run.
  virtual void OnStart() {}
  /// Each tick while it runs, the first included.
  virtual TaskStatus OnUpdate() = 0;
  /// When it stops running, for whatever reason.
  virtual void OnEnd() {}
  /// Before OnEnd, when a changed condition interrupts it.
  virtual void OnConditionalAbort() {}

  /// OnUpdate; an exception is logged and counts as failure.
  TaskStatus Ask();

 private:
  friend struct BehaviorPlan;

  void Begin() final;
  TaskStatus Run(const BehaviorTick& tick) final { return Ask(); }
  void End(bool aborted) final;

  BehaviorTree* tree = nullptr;
};

/// A leaf that only tests something. Conditional aborts call its OnUpdate again, every tick, while other leaves run.
class BehaviorCondition : public BehaviorTask {
 public:
  bool ConditionChanged() final { return status && !IsRunning() && Ask() != *status; }
};

}  // namespace engine
