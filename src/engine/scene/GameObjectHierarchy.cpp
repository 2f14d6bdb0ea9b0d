/*
 * Rearranges the object tree and searches it by name, path and sibling order. Parents own their
 * children through shared pointers while children point back with raw ones, so a move passes
 * ownership through Detach. Parent() hides the scene root but the raw `parent` includes it: paths
 * end below the root, yet top objects still have sibling order.
 */
#include <algorithm>

#include "engine/core/Slab.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject& GameObject::Root() { return Parent() ? parent->Root() : *this; }

void GameObject::SetParent(GameObject* newParent, Keep keep) {
  if (!newParent) newParent = GetScene().root.get();
  // An object without a parent, such as the scene root or the top of a template, stays where it
  // is.
  if (newParent == parent || !parent) return;
  // IsWithin counts the object itself, so this refuses both self and descendants; a cycle would
  // make the recursive walks endless.
  if (newParent->scene != scene || newParent->IsWithin(*this)) {
    throw std::logic_error("\"" + name + "\" cannot go under \"" + newParent->name + "\"");
  }
  // The world pose must be read before Detach, while the old parent still defines it.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  GameObject* oldParent = parent;
  newParent->children.push_back(Detach());
  parent = newParent;
  MarkMoved();
  if (poseDriver) poseDriver->Reparented(oldParent);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = parent->WorldScale();
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. With any axis of the
    // parent at zero the division has no answer, and the local scale is left alone.
    if (above.x * above.y * above.z != 0.f) SetLocalScale(scale / above);
  }
  // Going under a destroyed parent destroys the whole branch; RefreshActive, last, takes in this
  // flag and the new parent's activity together.
  if (parent->destroyed) MarkDestroyed();
  parent->NotifyChildrenChanged();
  NotifyHierarchyChanged();
  RefreshActive();
}

std::shared_ptr<GameObject> GameObject::Detach() {
  std::shared_ptr<GameObject> self = shared_from_this();
  if (GameObject* former = std::exchange(parent, nullptr)) {
    // The old parent's list holds raw pointers, so the entry has to go now; clearing the flag lets
    // the new parent list the object.
    if (std::exchange(listedFresh, false)) std::erase(former->freshChildren, this);
    std::erase(former->children, self);
    former->NotifyChildrenChanged();
  }
  return self;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    // For "Arm/Hand" this looks for "Arm", then for "Hand" inside it. Only the first matching
    // child is entered: a second "Arm" is not tried if the first has no "Hand".
    if (child->name != path.substr(0, slash) || child->destroyed != destroyed) continue;
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->destroyed != destroyed) continue;
    if (child->name == descendantName) return child.get();
    if (GameObject* found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

GameObject& GameObject::NewChild(std::string childName) {
  // The objects of one copy, made one after another, lie side by side, which a frame that moves them feels.
  GameObject& child =
      *children.emplace_back(std::allocate_shared<GameObject>(SlabAllocator<GameObject>(), scene, std::move(childName)));
  child.parent = this;
  // A child of a destroyed parent starts out destroyed. It is also inactive until someone calls
  // RefreshActive.
  child.destroyed = destroyed;
  return child;
}

GameObject& GameObject::AddChild(std::string childName) {
  GameObject& child = NewChild(std::move(childName));
  child.layer = layer;
  // Under an active parent this switches the child on and thereby tells the parent of its new
  // child.
  child.RefreshActive();
  return child;
}

void GameObject::DestroyChildren() {
  // Destroy runs hooks that may add or move children, hence the walk over a copy.
  for (GameObject* child : Children()) child->Destroy();
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::shared_ptr<GameObject>::get) -
                          parent->children.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  // Clamping sends a negative index to the front and a huge one, as from SetAsLastSibling, to the
  // back.
  const auto from = siblings.begin() + SiblingIndex(), to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;
  // In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
  // their order.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  parent->NotifyChildrenChanged();
}

std::string GameObject::PathName() const { return Parent() ? parent->PathName() + "/" + name : name; }

void GameObject::NotifyHierarchyChanged() {
  for (const auto& component : components) {
    if (component->created) component->HierarchyChanged();
  }
  for (const auto& child : children) child->NotifyHierarchyChanged();
}

// Tells this object's components only, whereas NotifyHierarchyChanged goes down the whole branch.
void GameObject::NotifyChildrenChanged() {
  for (const auto& component : components) {
    if (component->created) component->ChildrenChanged();
  }
}

}  // namespace engine
