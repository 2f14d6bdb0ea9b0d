/*
 * Takes a component through its life and keeps the scene's lists of frame hooks in step with it.
 * SetEnabled and Remove change a flag and leave the rest to SyncEnabled, which compares the wanted
 * state with the live one and acts only on a difference. Hooks called through Run have their
 * exceptions logged, so they do not reach the caller.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

void Component::Describe(Schema<Component>& schema) {
  schema.Field("enabled", &Component::enabled);
  schema.Operation("SetEnabled", &Component::SetEnabled);
}

Component::~Component() = default;

Time& Component::GetTime() const { return GetScene().time; }

void Component::SetEnabled(bool on) {
  enabled = on;
  // Before creation only the flag changes, because SyncEnabled would run Created too early.
  if (created) SyncEnabled();
}

void Component::Remove() {
  // Set before SyncEnabled, which thereby disables the component, and makes a second call do
  // nothing.
  if (std::exchange(removed, true)) return;
  GetScene().doomedComponents.emplace_back(this);
  StopAllRoutines();
  SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (object->IsActive() && !removed) return GetScene().scheduler.Start(*this, routineEpoch, std::move(routine));
  LogWarning("{} cannot start a routine on the inactive object \"{}\"", info->name, object->name);
  return {};
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call) {
  return GetScene().scheduler.CallLater(*this, callEpoch, seconds, [this, call = std::move(call)] {
    // Asked when the call is due, since the object or component may have gone in the meantime.
    if (!object->IsDestroyed() && !removed) call();
  });
}

bool Component::Uses(Hook hook) const { return !(info->unusedHooks >> hook & 1); }

void Component::DropHook(Hook hook) {
  // One bit for each hook, kept with the class: once LateUpdateHook sets the bit of value 2,
  // SyncEnabled no longer lists components of that class for it.
  info->unusedHooks |= 1u << hook;
  if (hook < kFrameHooks) GetScene().hookLists[hook].Remove(slots[hook]);
}

void Component::Run(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogCurrentException(fmt::format("{} on \"{}\"", info->name, object->PathName()));
  }
}

void Component::EnsureCreated() {
  // The flag is set before the hook runs, so a Created that calls SetEnabled is not run again.
  if (!std::exchange(created, true)) Run(&Component::Created);
}

void Component::SyncEnabled() {
  EnsureCreated();
  const bool wanted = enabled && object->IsActive() && !removed;
  // The new state is stored before any hook runs, so a hook that leads back here finds it up to
  // date.
  if (std::exchange(live, wanted) == wanted) return;
  Scene& scene = GetScene();
  for (unsigned hook = 0; hook < kFrameHooks; hook++) {
    if (!live) {
      scene.hookLists[hook].Remove(slots[hook]);
    } else if (Uses(static_cast<Hook>(hook))) {
      scene.hookLists[hook].Add(*this, slots[hook]);
    }
  }
  // Queued once only, even if the component is switched off and on again before its Start.
  if (live && !started && !std::exchange(startQueued, true)) scene.pendingStarts.emplace_back(this);
  // What Listen ties its subscriptions to is gone before Disabled runs, and the next spell gets a
  // new one.
  if (!live) enabledSpell.reset();
  Run(live ? &Component::Enabled : &Component::Disabled);
}

void Component::Finish() {
  // A component that was never Created gets no Destroyed either.
  if (!std::exchange(finished, true) && created) Run(&Component::Destroyed);
}

const Tracked& Component::EnabledSpell() {
  if (!enabledSpell) enabledSpell = std::make_unique<Tracked>();
  return *enabledSpell;
}

}  // namespace engine
