/*
 * Connects the node life cycle to the hooks a leaf overrides, running each under Guarded with the
 * object's name. The accessors need the tree that BehaviorPlan::Build sets.
 */
#include "engine/behavior/BehaviorTask.h"

#include "engine/behavior/BehaviorTree.h"

namespace engine {

GameObject& BehaviorTask::Object() const { return tree->Object(); }
float BehaviorTask::Now() const { return tree->Now(); }
float BehaviorTask::DeltaTime() const { return tree->DeltaTime(); }

void BehaviorTask::Begin() {
  Guarded(Object().name, [this] { OnStart(); });
}

TaskStatus BehaviorTask::Ask() {
  // Stands when OnUpdate throws before it can answer.
  TaskStatus answer = TaskStatus::Failure;
  Guarded(Object().name, [&] { answer = OnUpdate(); });
  return answer;
}

void BehaviorTask::End(bool aborted) {
  // The hooks are guarded separately, so OnEnd still runs after an exception in
  // OnConditionalAbort.
  if (aborted) Guarded(Object().name, [this] { OnConditionalAbort(); });
  Guarded(Object().name, [this] { OnEnd(); });
}

}  // namespace engine
