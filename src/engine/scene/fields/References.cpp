/*
 * Finds the object or component that a text in content refers to. FollowReference splits the text
 * into a path, which chooses an object, and a pick, which chooses among that object and its
 * components. The caller's `accept` decides whether a candidate fits and gives the address to
 * keep. Reader::Resolve adds the rules for fields: an empty text gives an empty handle, and a text
 * that finds nothing fitting fails.
 */
#include "engine/scene/fields/References.h"

#include <deque>

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// The shallowest descendant of that name.
GameObject* Below(GameObject& top, std::string_view name) {
  // The queue visits objects level by level, and the front stays in it until its children are
  // queued. `top` itself is not compared, only what lies below it.
  for (std::deque<GameObject*> open{&top}; !open.empty(); open.pop_front()) {
    if (GameObject* child = open.front()->FindChild(name)) return child;
    for (GameObject* child : open.front()->Children()) open.push_back(child);
  }
  return nullptr;
}

/// Looks below the object first and then ever further out, so that a nested template finds its own parts.
GameObject* Nearest(GameObject& from, std::string_view name) {
  // A scope's descendants come before the scope itself. From Button inside Panel, the name Panel
  // is tried below Button, on Button, below Panel and only then on Panel.
  for (GameObject* scope = &from; scope; scope = scope->Parent()) {
    if (GameObject* found = Below(*scope, name)) return found;
    if (scope->name == name) return scope;
  }
  return nullptr;
}

GameObject* Follow(GameObject* at, std::string_view path) {
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    if (!at) break;
    if (step == "..") {
      at = at->Parent();
    } else if (!step.empty() && step != ".") {
      // Only the first step may search outward, and a "." uses that up: "./Icon" looks below the
      // start alone, while "Icon" widens to its ancestors.
      at = first ? Nearest(*at, step) : Below(*at, step);
    }
    first = false;
  }
  return at;
}

/// The object itself or one of its components; `pick` is empty, "Class" or "Class#label".
RefBase PickOn(GameObject& object, std::string_view pick, const std::function<void*(Tracked*)>& accept) {
  // An empty pick prefers the object itself and moves on to its components when `accept` refuses
  // it.
  if (void* address = pick.empty() || pick == "GameObject" ? accept(&object) : nullptr) return {address, &object};
  const size_t mark = pick.find('#');
  for (const auto& component : object.Components()) {
    if (!pick.empty() && !component->Class().Is(pick.substr(0, mark))) continue;
    if (mark != std::string_view::npos && component->label != pick.substr(mark + 1)) continue;
    if (void* address = accept(component.get())) return {address, component.get()};
  }
  return {};
}

}  // namespace

RefBase FollowReference(const Reader& reader, const Json& place, std::string_view text,
                        const std::function<void*(Tracked*)>& accept) {
  const size_t colon = text.find(':');
  // "Door:Lever#left" splits into the path Door and the pick Lever#left.
  const std::string_view path = text.substr(0, colon), pick = colon == std::string_view::npos ? "" : text.substr(colon + 1);
  if (path.starts_with('@')) {
    GameObject* root = reader.AssetsFor(place).FindTemplate(path.substr(1));
    if (!root) place.Fail(fmt::format("there is no template \"{}\"", path.substr(1)));
    return PickOn(*root, pick, accept);
  }
  if (!reader.object) place.Fail("only a template (\"@Name\") can be named here");
  // The walk starts at the object itself, so "^:Door" may find its own Door before an ancestor's.
  // Running out of parents gives an empty handle, not a failure.
  if (path == "^") {
    for (GameObject* at = reader.object; at; at = at->Parent()) {
      if (RefBase found = PickOn(*at, pick, accept); found.Target()) return found;
    }
    return {};
  }
  GameObject* object = Follow(reader.object, path);
  if (!object) place.Fail(fmt::format("there is no object \"{}\"", path));
  return PickOn(*object, pick, accept);
}

RefBase Reader::Resolve(const Json& reference, Cast cast, const std::type_info& pointerType) const {
  if (reference.IsNull() || reference.AsString().empty()) return {};
  RefBase found = FollowReference(*this, reference, reference.AsString(), cast);
  if (!found.Target()) reference.Fail(fmt::format("\"{}\" has no {}", reference.AsString(), TypeName(pointerType)));
  return found;
}

}  // namespace engine
