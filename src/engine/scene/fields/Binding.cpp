/*
 * Turns calls written in content into event listeners. ReadBinding finds the operation and its
 * target through FindTarget, reads a constant or checks that the event's arguments fit, and packs
 * the result into a Listener; when the event fires, Invoke makes the call. CopyBindings adapts
 * such listeners for a clone. CallOperation uses the same search but invokes at once, without an
 * event.
 */
#include "engine/scene/fields/Binding.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/fields/References.h"

namespace engine {
namespace {

/// A call written in content. Its target is the listener's `life`, a class's single instance, or nothing.
struct Binding {
  const OperationInfo* operation = nullptr;
  // When set, the target is asked for at each call, so the instance may come and go after reading.
  const ClassInfo* instanceOf = nullptr;
  std::shared_ptr<void> constant;
};

void Invoke(const Binding& binding, void* target, EventBase::Arguments arguments) {
  const OperationInfo& operation = *binding.operation;
  if (binding.instanceOf) target = dynamic_cast<void*>(binding.instanceOf->instance());
  // With its target gone, the call is dropped silently.
  if (!target && !operation.isStatic) return;
  void* const constant[] = {binding.constant.get()};
  // An inherited operation expects the address of its base class: where the base starts 16 bytes
  // into the object, `offset` is 16.
  operation.call(operation, target ? static_cast<char*>(target) + operation.offset : nullptr,
                 binding.constant ? constant : arguments);
}

const ClassInfo& ClassOfTarget(Tracked* target) {
  const auto* component = dynamic_cast<Component*>(target);
  return component ? component->Class() : ClassOf<GameObject>();
}

/// Finds the operation, and the object or component that it runs on.
RefBase FindTarget(Binding& binding, const Reader& reader, const Json& place, std::string_view on, std::string_view call) {
  // "Door.Open" gives "Door" and "Open". Without a dot, `npos + 1` wraps to 0, so the whole text
  // is the name.
  const size_t dot = call.find('.');
  const std::string_view className = dot == std::string_view::npos ? "" : call.substr(0, dot), name = call.substr(dot + 1);
  const ClassInfo* named = FindClass(className);
  const OperationInfo* declared = named ? named->FindOperation(name) : nullptr;
  if (declared && declared->isStatic) {
    binding.operation = declared;
    return {};
  }
  if (reader.object || !on.empty()) {
    RefBase target = FollowReference(reader, place, on.empty() ? "^" : on, [&](Tracked* candidate) -> void* {
      const ClassInfo& info = ClassOfTarget(candidate);
      // Set anew for each candidate, so that the operation kept is the one found in the accepted
      // candidate's own class.
      binding.operation = className.empty() || info.Is(className) ? info.FindOperation(name) : nullptr;
      return binding.operation ? dynamic_cast<void*>(candidate) : nullptr;
    });
    if (target.Target()) return target;
  }
  const bool single = on.empty() && declared && named->instance;
  // A null operation is how the callers learn that nothing was found.
  binding.operation = single ? declared : nullptr;
  binding.instanceOf = single ? named : nullptr;
  return {};
}

void ReadConstant(Binding& binding, const Json& json, Reader& reader) {
  if (!binding.operation->constantCodec) json.Fail(fmt::format("{} takes no constant", binding.operation->name));
  binding.constant = binding.operation->makeConstant();
  binding.operation->constantCodec->read(binding.constant.get(), json, reader);
}

EventBase::Listener ReadBinding(const Json& json, Reader& reader, std::span<const std::type_info* const> argumentTypes) {
  const bool bare = json.IsString();
  if (!bare) {
    for (const auto& [key, value] : json.Members()) {
      if (key != "on" && key != "call" && key != "with") value.Fail(fmt::format("a binding has no \"{}\"", key));
    }
  }
  const std::string& call = (bare ? json : json.At("call")).AsString();
  const Json* on = json.Find("on");

  auto binding = std::make_shared<Binding>();
  RefBase target = FindTarget(*binding, reader, json, on ? std::string_view(on->AsString()) : "", call);
  if (!binding->operation) json.Fail(fmt::format("nothing there has the operation \"{}\"", call));

  // The operation may take fewer arguments than the event gives, but they must be its first ones
  // and of the same types: an event of int and float fits operations that take nothing, an int, or
  // both, but not a float alone. The call casts untyped pointers, so nothing later would notice a
  // mismatch.
  const auto& parameters = binding->operation->parameters;
  if (const Json* with = json.Find("with")) {
    ReadConstant(*binding, *with, reader);
  } else if (parameters.size() > argumentTypes.size() || !std::equal(parameters.begin(), parameters.end(), argumentTypes.begin(),
                                                                     [](auto* a, auto* b) { return *a == *b; })) {
    json.Fail(fmt::format("the event does not give what \"{}\" takes; pass it with \"with\"", call));
  }
  return {.life = std::move(target),
          .closure = std::move(binding),
          .call =
              [](const EventBase::Listener& self, EventBase::Arguments arguments) {
                Invoke(*static_cast<Binding*>(self.closure.get()), self.life.Address(), arguments);
              },
          .fromData = true};
}

}  // namespace

void ReadBindings(EventBase& event, const Json& json, Reader& reader, std::span<const std::type_info* const> argumentTypes) {
  std::vector<EventBase::Listener> bindings;
  for (const Json& item : json.IsArray() ? std::span(json.Items()) : std::span(&json, 1)) {
    bindings.push_back(ReadBinding(item, reader, argumentTypes));
  }
  // Comes after all items are read, so a failing one leaves the event as it was.
  event.SetBindings(std::move(bindings));
}

void CopyBindings(EventBase& to, const EventBase& from) {
  std::vector<EventBase::Listener> bindings = from.Bindings();
  for (EventBase::Listener& listener : bindings) {
    // Has to run while Scene::Instantiate still holds the twins paired.
    listener.life.FollowTwin();
    const Binding& original = *static_cast<Binding*>(listener.closure.get());
    // Without a constant there is nothing to adapt in the binding, so original and clone share it.
    if (!original.constant) continue;
    // The constant may itself refer into the cloned tree.
    auto copy = std::make_shared<Binding>(original.operation, original.instanceOf, original.operation->makeConstant());
    original.operation->constantCodec->copy(copy->constant.get(), original.constant.get());
    listener.closure = std::move(copy);
  }
  to.SetBindings(std::move(bindings));
}

// Written as "Class.Operation", the name also reaches static operations and a class's single
// instance.
bool CallOperation(GameObject& object, std::string_view name, const Json* argument) {
  Reader reader{.assets = &object.GetScene().GetAssets(), .object = &object};
  Binding binding;
  const RefBase target = FindTarget(binding, reader, Json(), "", name);
  if (!binding.operation) return false;
  if (argument) {
    ReadConstant(binding, *argument, reader);
  } else if (!binding.operation->parameters.empty()) {
    throw DataError(fmt::format("{} needs an argument", name));
  }
  // Null arguments will do: by now there is a constant, or the operation takes none.
  Guarded(name, [&] { Invoke(binding, target.Address(), nullptr); });
  return true;
}

}  // namespace engine
