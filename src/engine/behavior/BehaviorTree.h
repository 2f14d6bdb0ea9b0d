#pragma once

#include <any>
#include <memory>

#include "engine/behavior/BehaviorPlan.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {

/// Ticks a tree once a frame. A tree that has finished, or is enabled again, starts over; disabling it ends its running leaves.
class BehaviorTree : public Component {
 public:
  static void Describe(Schema<BehaviorTree>& schema);

  /// Stores a shared variable of any copyable type.
  template <class T>
  void SetVariable(std::string_view name, T value) {
    variables[std::string(name)] = std::move(value);
  }
  /// Nothing when there is no such variable of exactly that type.
  template <class T>
  T* FindVariable(std::string_view name) {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : std::any_cast<T>(&found->second);
  }

 private:
  friend struct BehaviorSystem;

  void Enabled() override;
  void Start() override { hasStarted = true; }
  void Disabled() override;
  void Tick();

  /// The root node.
  BehaviorPlan tree;
  std::shared_ptr<BehaviorNode> root;
  StringMap<std::any> variables;
  BehaviorTick tick;
  /// It waits for its Start, so that no leaf runs before the components beside it have started.
  bool hasStarted = false;
  bool ticking = false;
  ListSlot slot;
};

}  // namespace engine
