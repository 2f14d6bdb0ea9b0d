/*
 * Copies an object tree into the scene in passes. The first builds bare objects and components and
 * pairs each original with its copy; the second copies the described fields, once all twins exist
 * and inner references can move over. Placement follows, then creation of the components, then
 * enabling. The overloads by component and by template name end in the GameObject one.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/fields/ClassInfo.h"

namespace engine {
namespace {

/// Pairs originals with their copies for as long as fields are being copied, so that inner references can move over.
class Twins {
 public:
  void Pair(const Tracked& original, Tracked& copy) { paired.emplace_back(&original.GetLifeline())->twin = &copy; }
  // Clears the marks even when copying throws; a twin left behind could send a later copy's
  // references into this one.
  ~Twins() {
    for (Lifeline* lifeline : paired) lifeline->twin = nullptr;
  }

 private:
  std::vector<Lifeline*> paired;
};

}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, const Placement& placement) {
  GameObject& parent = placement.parent ? *placement.parent : *root;
  if (parent.scene != this)
    throw std::logic_error("\"" + original.name + "\" cannot be put under the template \"" + parent.name + "\"");

  GameObject& copy = parent.NewChild(original.name + "(Clone)");
  std::vector<std::pair<const Component*, Component*>> components;
  {
    Twins twins;
    const auto mirror = [&](const auto& self, const GameObject& from, GameObject& to) -> void {
      twins.Pair(from, to);
      to.tag = from.tag;
      to.layer = from.layer;
      to.activeSelf = from.activeSelf;
      to.active = to.activeSelf && to.parent->active;
      if (from.poseDriver) from.poseDriver->Settle();
      to.SetLocalPose(from.localPosition, from.localRotation, from.localScale);
      for (const auto& component : from.components) {
        if (component->removed) continue;
        Component& made = to.Attach(component->Class());
        made.label = component->label;
        twins.Pair(*component, made);
        components.emplace_back(component.get(), &made);
      }
      for (const auto& child : from.children) {
        // Leaves out the new copy, which is met here when the parent is the original or lies below
        // it; following it would never end. Destroyed children of a live object stay out too.
        if (child.get() != &copy && child->destroyed == from.destroyed) self(self, *child, to.NewChild(child->name));
      }
    };
    mirror(mirror, original, copy);
    // Field offsets count from the most derived object, whose address `dynamic_cast<void*>` gives.
    for (const auto& [from, to] : components) from->Class().Copy(dynamic_cast<void*>(to), dynamic_cast<const void*>(from));
  }
  if (placement.position) copy.SetPosition(*placement.position);
  if (placement.rotation) copy.SetRotation(*placement.rotation);

  parent.NotifyChildrenChanged();
  for (const auto& [from, to] : components) to->EnsureCreated();
  // A pose driver takes over when it is created, so it has not heard of the position yet.
  if (placement.position && copy.poseDriver) copy.SetPosition(*placement.position);
  for (const auto& [from, to] : components) to->SyncEnabled();
  return copy;
}

Component& Scene::InstantiateWith(const Component& original, const Placement& placement) {
  // Counts as the mirror did, passing over removed components: with A removed and B and C live, C
  // gets index 1, its place in the copy.
  size_t index = 0;
  for (const auto& component : original.Object().components) {
    if (component.get() == &original) break;
    index += !component->removed;
  }
  return *Instantiate(original.Object(), placement).components.at(index);
}

GameObject& Scene::Instantiate(std::string_view templateName, const Placement& placement) {
  const GameObject* original = assets.FindTemplate(templateName);
  if (!original) throw DataError(fmt::format("there is no template \"{}\"", templateName));
  return Instantiate(*original, placement);
}

}  // namespace engine
