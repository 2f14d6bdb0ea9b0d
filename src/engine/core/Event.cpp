/*
 * Keeps an event's listeners in a shared vector and copies it before a change whenever someone
 * else still holds it, so a listener may subscribe, unsubscribe or clear while the event is being
 * raised. A raise walks the list as it stood at the start and passes over entries whose life has
 * ended. SetBindings keeps the content bindings at the front, which both the call order and
 * Bindings rely on.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsGone(const EventBase::Listener& listener) { return listener.life.IsGone(); }

auto Matching(const void* object, const EventBase::MethodBits& method) {
  return [=](const EventBase::Listener& entry) { return entry.object == object && entry.method == method && !IsGone(entry); };
}

}  // namespace

std::vector<EventBase::Listener>& EventBase::Writable() {
  if (!listeners) {
    listeners = std::make_shared<std::vector<Listener>>();
  } else if (listeners.use_count() > 1) {
    listeners = std::make_shared<std::vector<Listener>>(*listeners);
  }
  return *listeners;
}

void EventBase::Add(Listener listener) {
  std::vector<Listener>& list = Writable();
  // Sweeps dead entries only when the push would have to reallocate, which keeps most additions
  // cheap and may free the room needed.
  if (list.size() == list.capacity()) std::erase_if(list, IsGone);
  list.push_back(std::move(listener));
}

void EventBase::RaiseWith(Arguments arguments) const {
  // This second reference makes Writable copy, so the loop's iterators survive changes made by
  // listeners. The list must exist here; Raise checks that first.
  const auto snapshot = listeners;
  for (const Listener& listener : *snapshot) {
    if (!IsGone(listener)) Guarded("event listener", [&] { listener.call(listener, arguments); });
  }
}

bool EventBase::Has(const void* object, const MethodBits& method) const {
  return listeners && std::ranges::any_of(*listeners, Matching(object, method));
}

void EventBase::Remove(const void* object, const MethodBits& method) {
  if (!Has(object, method)) return;
  std::vector<Listener>& list = Writable();
  // Searching backwards finds the newest match. The base of a reverse iterator lies one past its
  // element: for a match at index 1 it is index 2, hence the step back.
  list.erase(std::find_if(list.rbegin(), list.rend(), Matching(object, method)).base() - 1);
}

void EventBase::UnsubscribeAll(const Tracked* owner) {
  if (listeners) std::erase_if(Writable(), [&](const Listener& entry) { return !entry.fromData && entry.object == owner; });
}

void EventBase::Clear() {
  if (listeners) std::erase_if(Writable(), [](const Listener& entry) { return !entry.fromData; });
}

size_t EventBase::ListenerCount() const { return listeners ? listeners->size() - std::ranges::count_if(*listeners, IsGone) : 0; }

void EventBase::SetBindings(std::vector<Listener> bindings) {
  if (!listeners && bindings.empty()) return;
  std::vector<Listener>& list = Writable();
  std::erase_if(list, [](const Listener& entry) { return entry.fromData; });
  list.insert(list.begin(), std::make_move_iterator(bindings.begin()), std::make_move_iterator(bindings.end()));
}

std::vector<EventBase::Listener> EventBase::Bindings() const {
  if (!listeners) return {};
  // The bindings end at the first listener that code added.
  return {listeners->begin(), std::ranges::find(*listeners, false, &Listener::fromData)};
}

}  // namespace engine
