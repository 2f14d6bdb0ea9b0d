#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ActiveList.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace engine {

class Collider;
class Json;
class Reader;

/// Behaviour on an object. Constructors also run for templates, so they only set defaults; work begins in Created.
class Component : public Tracked {
 public:
  static void Describe(Schema<Component>& schema);

  Component() = default;
  Component(const Component&) = delete;
  ~Component() override;

  GameObject& Object() const { return *object; }
  Scene& GetScene() const { return object->GetScene(); }
  const ClassInfo& Class() const { return *info; }
  Time& GetTime() const;
  float DeltaTime() const { return GetTime().delta; }
  /// Game time in seconds.
  float Now() const { return GetTime().Now(); }
  Vec3 Position() const { return object->Position(); }
  template <class T>
  T* GetComponent() const {
    return object->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on an active object: between the Enabled and Disabled hooks.
  bool IsActiveAndEnabled() const { return live; }
  /// Disables this component alone at once, and takes it off its object at the end of the frame.
  void Remove();

  /// Runs the routine to its first wait. It stops for good when the object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { routineEpoch++; }
  /// Calls after that much game time, also on an inactive object.
  RoutineHandle CallLater(float seconds, std::function<void()> call);
  void CancelDelayedCalls() { callEpoch++; }
  /// Holds this component's memory. Tasks that are its member functions do so by themselves.
  std::shared_ptr<const void> KeepAlive() const { return object->shared_from_this(); }

  // Hooks that physics, the scene and the template loader call from outside.
  virtual void TriggerEntered(Collider& other) {}
  virtual void TriggerExited(Collider& other) {}
  /// On a template, before its children are made and any field is read: may add children that the template can refer to.
  virtual void Expand(const Json& fields, Reader& reader) {}
  /// On a template, once all of it is read: reports an authoring mistake through `fields.Fail`.
  virtual void Validate(const Json& fields, Reader& reader) {}

  /// What follows "#" in its template key; tells two components of one class apart.
  std::string label;

 protected:
  /// Once, inside the call that made it, on inactive objects too. All of a new tree is Created before any of it is Enabled.
  virtual void Created() {}
  virtual void Enabled() {}
  /// Once, at the beginning of the frame after it was first enabled.
  virtual void Start() {}
  virtual void Disabled() {}
  /// At the end of the frame of its destruction, on inactive objects too.
  virtual void Destroyed() {}
  virtual void Paused(bool paused) {}
  virtual void Quitting() {}
  // These two and Moved are for the engine's own bookkeeping, and must not change the hierarchy.
  /// The object or one above it got another parent or layer.
  virtual void HierarchyChanged() {}
  /// A child came, went, changed places or was switched on or off.
  virtual void ChildrenChanged() {}

  /// From Enabled: subscribes a member function or a lambda until this component is disabled.
  template <class... Args, class Owner, class Method>
  void Listen(Event<Args...>& event, Method Owner::* method) {
    event.Subscribe(static_cast<Owner*>(this), method, &EnabledSpell());
  }
  template <class... Args, class Lambda>
  void Listen(Event<Args...>& event, Lambda lambda) {
    event.Subscribe(this, std::move(lambda), &EnabledSpell());
  }

 private:
  friend class GameObject;
  friend class Scene;

  enum Hook : unsigned { UpdateHook, LateUpdateHook, PhysicsStepHook, MovedHook };
  static constexpr unsigned kFrameHooks = 3;

  // Private, so that an override cannot call them: reaching one tells the scene that the class does without that hook.
  virtual void Update() { DropHook(UpdateHook); }
  virtual void LateUpdate() { DropHook(LateUpdateHook); }
  virtual void PhysicsStep() { DropHook(PhysicsStepHook); }
  /// The world pose changed. It is not called again until someone has read the new one.
  virtual void Moved() { DropHook(MovedHook); }

  bool Uses(Hook hook) const;
  void DropHook(Hook hook);
  void Run(void (Component::*hook)());
  void EnsureCreated();
  void SyncEnabled();
  void Finish();
  const Tracked& EnabledSpell();

  GameObject* object = nullptr;
  const ClassInfo* info = nullptr;
  uint64_t serial = 0;
  bool enabled = true, created = false, live = false, startQueued = false, started = false, removed = false, finished = false;
  unsigned routineEpoch = 0, callEpoch = 0;
  std::array<ListSlot, kFrameHooks> slots;
  std::unique_ptr<Tracked> enabledSpell;
};

}  // namespace engine
