/*
 * Keeps each object's effective activity in step with its own switch, its parent and its
 * destruction, and attaches and searches components. Whatever changes, the plain flags are set
 * first and RefreshActive then carries the result down the tree before it runs a hook. Destroying
 * disables at once, but memory waits for Scene::FreeDoomed.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRoster.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

void GameObject::Describe(Schema<GameObject>& schema) {
  schema.Operation("SetActive", &GameObject::SetActive);
  schema.Operation("Destroy", &GameObject::Destroy);
  schema.Operation("DestroyAfter", &GameObject::DestroyAfter);
}

GameObject::GameObject(Scene* scene, std::string name) : scene(scene), name(std::move(name)) {}
GameObject::~GameObject() {
  // Drop also clears `roster`, so an object that Scene::Free already took off is not dropped
  // twice.
  if (roster) roster->Drop(rosterPlace);
}

void GameObject::ThrowNoScene() const { throw std::logic_error("the template \"" + name + "\" is in no scene"); }

void GameObject::SetLayer(Layer newLayer) {
  if (std::exchange(layer, newLayer) != newLayer) NotifyHierarchyChanged();
}

void GameObject::SetActive(bool on) {
  if (std::exchange(activeSelf, on) != on) RefreshActive();
}

void GameObject::RefreshActive() {
  if (!scene) return;
  // Every flag is settled before any hook runs. Hooks may come back here, so each call uses its own stretch of the list.
  std::vector<Component*>& changed = scene->changedComponents;
  // A hook that changes activity again nests here: with 3 entries listed by the outer call, the
  // inner one starts at 3, and cuts the list back to 3 when done. Entries are reached by index
  // because a nested push may move the storage.
  const size_t first = changed.size();
  const bool wasActive = active;
  SpreadActive(changed);
  if (parent && active != wasActive) parent->NotifyChildrenChanged();
  for (size_t i = first, end = changed.size(); i < end; i++) changed[i]->SyncEnabled();
  changed.resize(first);
}

void GameObject::SpreadActive(std::vector<Component*>& changed) {
  const bool now = activeSelf && !destroyed && parent && parent->active;
  // Children depend on this object only through `active`, so if that is unchanged nothing below
  // can change either.
  if (std::exchange(active, now) == now) return;
  if (roster) roster->Mark(rosterPlace, now);
  for (const auto& component : components) {
    if (!now) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(changed);
}

void GameObject::Destroy() {
  if (destroyed) return;
  // GetScene throws for a template before any flag has changed. The list's shared pointer keeps
  // the object alive until it is freed.
  GetScene().doomedObjects.push_back(shared_from_this());
  MarkDestroyed();
  RefreshActive();
}

void GameObject::MarkDestroyed() {
  destroyed = true;
  for (const auto& child : children) child->MarkDestroyed();
}

void GameObject::DestroyAfter(float gameSeconds) {
  static constexpr unsigned kNeverCancelled = 0;
  GetScene().scheduler.CallLater(*this, kNeverCancelled, gameSeconds, [this] { Destroy(); });
}

Component& GameObject::Attach(const ClassInfo& info) {
  std::unique_ptr<Tracked> made = info.create ? info.create() : nullptr;
  // A class without `create` leaves null, which fails the cast and gets the same error. `made`
  // still owns a product of the wrong type here, so the throw frees it.
  if (!dynamic_cast<Component*>(made.get())) throw DataError(info.name + " cannot be a component");
  Component& component = *components.emplace_back(static_cast<Component*>(made.release()));
  moveHearersKnown = false;
  component.object = this;
  component.info = &info;
  // Serials rise in order of attachment, and Scene::RunStarts sorts by them.
  if (scene) component.serial = ++scene->componentsMade;
  return component;
}

void GameObject::Awaken(Component& component) {
  if (scene) component.SyncEnabled();
}

void* GameObject::FindHere(Cast cast) const {
  for (const auto& component : components) {
    if (void* match = component->removed ? nullptr : cast(component.get())) return match;
  }
  return nullptr;
}

void* GameObject::FindAbove(Cast cast) const {
  void* match = FindHere(cast);
  return match || !parent ? match : parent->FindAbove(cast);
}

void* GameObject::FindBelow(Cast cast, Inactive inactive) const {
  if (void* match = FindHere(cast)) return match;
  for (const auto& child : children) {
    // Comparing the flags hides destroyed children from a live object, yet lets a destroyed one
    // still find its own during its last hooks. The test is on `activeSelf`, as `active` stays
    // false throughout a template or below an inactive object.
    if (child->destroyed != destroyed || (inactive == Inactive::Skip && !child->activeSelf)) continue;
    if (void* match = child->FindBelow(cast, inactive)) return match;
  }
  return nullptr;
}

void GameObject::CollectHere(Collect collect, void* list) const {
  for (const auto& component : components) {
    if (!component->removed) collect(component.get(), list);
  }
}

void GameObject::CollectBelow(Collect collect, void* list, Inactive inactive) const {
  CollectHere(collect, list);
  for (const auto& child : children) {
    if (child->destroyed != destroyed || (inactive == Inactive::Skip && !child->activeSelf)) continue;
    child->CollectBelow(collect, list, inactive);
  }
}

}  // namespace engine
