#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Assets;

/// The points of a frame at which the engine's systems work, in order. Between them run the components' hooks:
/// Input, Async, `Start`, (`PhysicsStep`, Triggers) for each step, `Update`, Behavior, routines and delayed calls, Tweens,
/// Agents, Animators, Particles, Cameras, `LateUpdate`, Layout, destruction, FrameEnd.
enum class Phase { Input, Async, Triggers, Behavior, Tweens, Agents, Animators, Particles, Cameras, Layout, FrameEnd };

/// Where a new copy stands.
struct Placement {
  GameObject* parent = nullptr;
  /// In the world; where not given, the original's local one is kept.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// All live objects, the frame that drives them, and the engine's systems that serve them.
class Scene {
 public:
  explicit Scene(Assets& assets);
  ~Scene();
  Scene(const Scene&) = delete;

  /// Runs one frame that took that long in real time. Drawing is apart from it.
  void Step(float realSeconds);
  Event<>& On(Phase phase) { return phases[static_cast<size_t>(phase)]; }

  Assets& GetAssets() const { return assets; }
  /// The scene's one system of that class (physics, input, sound and so on), made at first use from a `Scene&` or from nothing.
  template <class System>
  System& Get() {
    static const size_t slot = NextSystemSlot();
    if (slot >= systems.size() || !systems[slot]) {
      if constexpr (std::is_constructible_v<System, Scene&>) {
        AddSystem(slot, std::make_shared<System>(*this));
      } else {
        AddSystem(slot, std::make_shared<System>());
      }
    }
    return *static_cast<System*>(systems[slot]);
  }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  /// Copies a template or a live object, with everything below it, as "<name>(Clone)".
  GameObject& Instantiate(const GameObject& original, const Placement& placement = {});
  GameObject& Instantiate(const GameObject& original, GameObject* parent) { return Instantiate(original, Placement{parent}); }
  /// Copies the component's object and gives the copy's component.
  template <std::derived_from<Component> T>
  T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(InstantiateWith(original, placement));
  }
  /// Copies the template of that name; throws when there is none.
  GameObject& Instantiate(std::string_view templateName, const Placement& placement = {});

  std::vector<GameObject*> RootObjects() const { return root->Children(); }
  /// The first object of that name, depth first, active or not.
  GameObject* FindObject(std::string_view name) const { return root->FindDescendant(name); }
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent(Inactive inactive = Inactive::Skip) const {
    return root->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
    return root->GetComponentsInChildren<T>(inactive);
  }

  /// Finishes in the Async phase of a later frame, once that much real time has passed.
  Task<> Delay(float realSeconds = 0);

  /// Destroys every object, now. The destructor does it too.
  void Clear();
  /// Runs the pause hooks: the window was minimised or restored.
  void SetPaused(bool paused);
  /// Asks the program to quit after this frame.
  void RequestQuit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }
  /// Runs the quit hooks, once, and then OnQuit.
  void Quit();

  Time time;
  /// For flushing what the quit hooks wrote.
  Event<> OnQuit;

 private:
  friend class Component;
  friend class GameObject;

  struct Wait {
    double until;
    uint64_t frame;
    Completion<> completion;
  };

  static size_t NextSystemSlot();
  void AddSystem(size_t slot, std::shared_ptr<void> system);
  Component& InstantiateWith(const Component& original, const Placement& placement);
  void AdvanceTime(float realSeconds);
  void FinishWaits();
  void RunStarts();
  void RunPhysics();
  void RunHook(unsigned hook, void (Component::*call)());
  void FreeDoomed();
  void Free(GameObject& object);

  Assets& assets;
  std::array<Event<>, static_cast<size_t>(Phase::FrameEnd) + 1> phases;
  std::vector<void*> systems;
  std::vector<std::shared_ptr<void>> systemsByAge;
  Scheduler scheduler{time};
  std::shared_ptr<GameObject> root;
  std::array<ActiveList<Component>, Component::kFrameHooks> hookLists;
  std::vector<Ref<Component>> pendingStarts, doomedComponents;
  std::vector<std::shared_ptr<GameObject>> doomedObjects;
  std::vector<Component*> changedComponents;
  std::vector<Wait> waits;
  uint64_t componentsMade = 0;
  double physicsOwed = 0;
  bool isPaused = false, quitRequested = false, hasQuit = false;
};

}  // namespace engine
