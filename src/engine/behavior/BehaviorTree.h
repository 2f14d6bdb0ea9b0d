#pragma once

#include <any>
#include <memory>

#include "engine/behavior/BehaviorNode.h"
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
  StringMap<std::any> variables;
};

}  // namespace engine
