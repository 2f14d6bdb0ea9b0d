#pragma once

#include <memory>

#include "engine/scene/fields/ClassInfo.h"

namespace engine {

/// Makes the objects and components of one flattened template, and then fills their fields.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Assets& assets) : reader{.assets = &assets} {}

  /// Throws a DataError for a broken structure. The JSON must live until the fields are read.
  std::shared_ptr<GameObject> BuildTree(std::string name, const Json& json);
  void ReadFields();
  const std::vector<std::string>& Problems() const { return reader.problems; }

 private:
  void Build(GameObject& object, const Json& json);
  void BuildChildren(GameObject& object, const Json& children);
  void AddComponent(GameObject& object, std::string_view key, const Json& fields);
  void ReadProperty(GameObject& object, std::string_view key, const Json& value);
  /// Runs a step for one component; a DataError in it becomes a problem.
  void Attempt(Component& component, const std::function<void()>& step);

  Reader reader;
  std::vector<std::pair<Component*, const Json*>> unread;
  int objectCount = 0;
};

}  // namespace engine
