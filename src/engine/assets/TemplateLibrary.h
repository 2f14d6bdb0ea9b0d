#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/ContentFiles.h"

namespace engine {

class Assets;
class GameObject;

/// Turns template files into trees of objects, once each. docs/content/templates.md has the format.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(Assets& assets) : assets(assets) {}

  /// Nothing for a template that is missing or whose structure is broken. A bad field is logged and keeps its default.
  GameObject* Find(std::string_view name);

 private:
  /// A file's JSON with every "extends" in it worked in.
  const Json& Flattened(const ContentFile& file);
  void Overlay(Json& object, const Json& changes);
  void OverlayChild(Json& object, std::string_view path, const Json& changes);

  Assets& assets;
  StringMap<GameObject*> byName;
  std::map<const ContentFile*, std::shared_ptr<GameObject>> built;
  std::map<const ContentFile*, std::optional<Json>> flattened;
  /// How many more values the template being loaded may copy in from others.
  int copyAllowance = 0;
};

}  // namespace engine
