/*
 * Owns the object tree under a hidden root and runs it frame by frame. Step fixes the order: time,
 * input, finished waits, first starts, physics, updates, the later phases, and then the freeing of
 * what was destroyed. Hooks may create or destroy things at nearly any point, so the queues are
 * swapped out before they are worked through, and the loops repeat until nothing is left.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/ObjectRoster.h"

namespace engine {
namespace {

constexpr float kMaxDelta = 0.1f;
/// A frame this close to a physics step counts as exactly one, or a 60 Hz display would see frames with none and with two.
constexpr float kSnapShare = 0.04f;

GameObject* WithTag(const GameObject& top, std::string_view tag) {
  for (GameObject* child : top.Children()) {
    // An inactive child hides its whole branch. The top object itself is not tested.
    if (!child->IsActive()) continue;
    if (GameObject* found = child->tag == tag ? child : WithTag(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(Assets& assets) : assets(assets), root(std::make_shared<GameObject>(this, "")) {
  // The root's activity is set by hand, since SpreadActive would find no parent and leave it
  // inactive.
  root->isSceneRoot = root->active = true;
  root->WorldMatrix();
}

void Scene::Clear() {
  // Last hooks may create new objects, so one pass may not empty the scene.
  while (root->ChildCount() > 0) {
    root->DestroyChildren();
    FreeDoomed();
  }
  scheduler.Sweep();
  waits.clear();
}

Scene::~Scene() {
  Clear();
  // Systems may have handed each other references, the younger using the older.
  while (!systemsByAge.empty()) systemsByAge.pop_back();
}

size_t Scene::NextSystemSlot() {
  static size_t count = 0;
  return count++;
}

void Scene::AddSystem(size_t slot, std::shared_ptr<void> system) {
  // Slot numbers are shared by all scenes, so this one may have gaps; the maximum keeps a low slot
  // from shrinking the list.
  systems.resize(std::max(systems.size(), slot + 1));
  systems[slot] = system.get();
  systemsByAge.push_back(std::move(system));
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return (parent ? *parent : *root).AddChild(std::move(name));
}

GameObject* Scene::FindWithTag(std::string_view tag) const { return WithTag(*root, tag); }

void Scene::Step(float realSeconds) {
  AdvanceTime(realSeconds);
  On(Phase::Input).Raise();
  On(Phase::Async).Raise();
  FinishWaits();
  // RunHook passes over components that have not started, so starting them here gives them physics
  // and updates in this same frame. One made during Update waits for the next frame.
  RunStarts();
  RunPhysics();
  RunHook(Component::UpdateHook, &Component::Update);
  On(Phase::Behavior).Raise();
  scheduler.Run();
  for (const Phase phase : {Phase::Tweens, Phase::Agents, Phase::Animators, Phase::Particles, Phase::Cameras}) On(phase).Raise();
  RunHook(Component::LateUpdateHook, &Component::LateUpdate);
  On(Phase::Layout).Raise();
  FreeDoomed();
  On(Phase::FrameEnd).Raise();
}

void Scene::AdvanceTime(float realSeconds) {
  time.frame++;
  time.unscaledDelta = realSeconds;
  // At scale 1 a frame of half a second counts as 0.1, so a long stall cannot demand a flood of
  // physics steps. The unscaled times are not capped.
  time.delta = std::clamp(realSeconds * time.scale, 0.f, kMaxDelta);
  if (std::abs(time.delta - kPhysicsStep) < kPhysicsStep * kSnapShare) time.delta = kPhysicsStep;
  time.elapsed += time.delta;
  time.unscaledElapsed += realSeconds;
}

Task<> Scene::Delay(float realSeconds) {
  return waits.emplace_back(time.unscaledElapsed + realSeconds, time.frame).completion.GetTask();
}

void Scene::FinishWaits() {
  std::vector<Completion<>> due;
  std::erase_if(waits, [&](const Wait& wait) {
    // The frame test makes even a wait of zero seconds last until the next frame.
    const bool over = wait.frame < time.frame && wait.until <= time.unscaledElapsed;
    if (over) due.push_back(wait.completion);
    return over;
  });
  // Resolving comes after the erase, so code that it resumes may call Delay without disturbing the
  // walk over `waits`.
  for (const Completion<>& completion : due) completion.Resolve();
}

void Scene::RunStarts() {
  // What a Start makes starts in the same frame.
  while (!pendingStarts.empty()) {
    std::vector<Ref<Component>> batch = std::exchange(pendingStarts, {});
    // Components that are gone must leave before the sort, which reads a serial from each entry.
    std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
    std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial; });
    for (Component* component : batch) {
      component->startQueued = false;
      // A component that is not live when its turn comes stays unstarted; with `startQueued`
      // cleared, it can be queued again.
      if (component->live && !std::exchange(component->started, true)) component->Run(&Component::Start);
    }
  }
}

void Scene::RunPhysics() {
  // Physics hooks read the fixed step as the frame's delta; the real one is put back afterwards.
  const float frameDelta = std::exchange(time.delta, kPhysicsStep);
  // The remainder carries over: with 0.7 of a step owed and a frame of 1.6 steps, two steps run
  // and 0.3 stays owed.
  for (physicsOwed += frameDelta; physicsOwed >= kPhysicsStep; physicsOwed -= kPhysicsStep) {
    RunHook(Component::PhysicsStepHook, &Component::PhysicsStep);
    On(Phase::Triggers).Raise();
  }
  time.delta = frameDelta;
}

void Scene::RunHook(unsigned hook, void (Component::*call)()) {
  hookLists[hook].ForEach([call](Component& component) {
    if (component.started) component.Run(call);
  });
}

void Scene::FreeDoomed() {
  // Finish may run hooks that destroy more, which lands in the emptied lists and is handled by
  // another round.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    const auto objects = std::exchange(doomedObjects, {});
    const auto components = std::exchange(doomedComponents, {});
    // Every hook runs before anything is gone, so that they can still reach each other.
    for (Component* component : components) {
      if (component) component->Finish();
    }
    for (const auto& object : objects) {
      // The components are gathered before any Finish runs, since a hook may alter the tree being
      // walked.
      std::vector<Component*> all;
      const std::function<void(GameObject&)> gather = [&](GameObject& at) {
        for (const auto& component : at.components) all.push_back(component.get());
        for (const auto& child : at.children) gather(*child);
      };
      gather(*object);
      for (Component* component : all) component->Finish();
    }
    scheduler.Sweep();
    for (Component* component : components) {
      if (!component) continue;
      GameObject& owner = component->Object();
      const auto entry = std::ranges::find(owner.components, component, &std::unique_ptr<Component>::get);
      component->Expire();
      // Ownership moves to `retired` before the emptied entry is erased, so the component outlives
      // its removal from the list.
      owner.retired.push_back(std::move(*entry));
      owner.components.erase(entry);
      owner.moveHearersKnown = false;
      // A count of one means that the parent's pointer is the only owner left. Any other holder
      // postpones the deletion to a later removal or to the object's own end.
      if (owner.weak_from_this().use_count() == 1) owner.retired.clear();
    }
    // The pointer returned by Detach keeps the object alive until Free is done with it.
    for (const auto& object : objects) Free(*object->Detach());
  }
}

// Cuts a branch apart explicitly, because someone may still hold a shared pointer to any object in
// it and keep that object in memory.
void Scene::Free(GameObject& object) {
  object.Expire();
  if (object.roster) object.roster->Drop(object.rosterPlace);
  object.freshChildren.clear();
  for (const auto& component : object.components) component->Expire();
  for (const auto& child : std::exchange(object.children, {})) {
    // A child that is still held elsewhere can outlive its parent, so its raw pointer up must not
    // remain.
    child->parent = nullptr;
    Free(*child);
  }
}

void Scene::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  for (Component* component : FindComponents<Component>()) Guarded("pause", [&] { component->Paused(paused); });
}

void Scene::Quit() {
  // The flag is set before the hooks run, so a hook that calls Quit again returns at once.
  if (std::exchange(hasQuit, true)) return;
  for (Component* component : FindComponents<Component>(Inactive::Include)) component->Run(&Component::Quitting);
  OnQuit.Raise();
}

}  // namespace engine
