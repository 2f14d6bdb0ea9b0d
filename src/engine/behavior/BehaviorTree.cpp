#include "engine/behavior/BehaviorTree.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_CLASS(BehaviorTree);

template <>
struct FieldType<BehaviorPlan> {
  static void Read(BehaviorPlan& plan, const Json& json, Reader& reader) { plan = BehaviorPlan::Read(json, reader); }
  static void Copy(BehaviorPlan& to, const BehaviorPlan& from) { to = from.Copy(); }
};

/// Ticks a scene's enabled trees.
struct BehaviorSystem : Tracked {
  explicit BehaviorSystem(Scene& scene) {
    scene.On(Phase::Behavior).Subscribe(this, [this] { trees.ForEach([](BehaviorTree& tree) { tree.Tick(); }); });
  }

  ActiveList<BehaviorTree> trees;
};

void BehaviorTree::Describe(Schema<BehaviorTree>& schema) { schema.Field("tree", &BehaviorTree::tree); }

void BehaviorTree::Enabled() {
  if (!root) root = tree.Build(*this);
  GetScene().Get<BehaviorSystem>().trees.Add(*this, slot);
}

void BehaviorTree::Disabled() {
  GetScene().Get<BehaviorSystem>().trees.Remove(slot);
  // A leaf that disables its own tree is still on the stack; the tick ends it on the way out.
  tick.halted = true;
  if (!ticking) root->Stop(false);
}

void BehaviorTree::Tick() {
  if (!hasStarted) return;
  tick = {DeltaTime()};
  ticking = true;
  root->Tick(tick);
  ticking = false;
  if (tick.halted) root->Stop(false);
}

}  // namespace engine
