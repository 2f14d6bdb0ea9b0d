#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  using Arguments = void* const*;
  using MethodBits = std::array<char, 2 * sizeof(void*)>;

  struct Listener {
    /// The listener is skipped, and later dropped, once this is gone.
    RefBase life;
    void* object = nullptr;
    MethodBits method{};
    std::shared_ptr<void> closure;
    void (*call)(const Listener&, Arguments) = nullptr;
    /// Whether content bound it, rather than code.
    bool fromData = false;
  };

  void Add(Listener listener);
  /// Removes everything that one object subscribed.
  void UnsubscribeAll(const Tracked* owner);
  /// Removes the listeners that code added. Bindings written in content stay.
  void Clear();
  size_t ListenerCount() const;
  /// Replaces the bindings written in content. They run before the listeners that code added.
  void SetBindings(std::vector<Listener> bindings);
  std::vector<Listener> Bindings() const;

 protected:
  void RaiseWith(Arguments arguments) const;
  bool Has(const void* object, const MethodBits& method) const;
  void Remove(const void* object, const MethodBits& method);

  template <class Method>
  static MethodBits BitsOf(Method method) {
    MethodBits bits{};
    std::memcpy(bits.data(), &method, sizeof method);
    return bits;
  }

  /// Shared with any raise under way, and copied before it is changed then.
  std::shared_ptr<std::vector<Listener>> listeners;

 private:
  std::vector<Listener>& Writable();
};

/// Calls its listeners at once, in subscription order, over a snapshot. A listener takes all the arguments or none. One whose
/// owner is Tracked is skipped once the owner is gone; any other must unsubscribe itself.
template <class... Args>
class Event : public EventBase {
 public:
  void Raise(Args... args) const {
    if (!listeners) return;
    void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
    RaiseWith(arguments);
  }

  /// Subscribes a member function or a lambda of `owner`, for as long as `life` (by default the owner) is there.
  template <class Owner, class Callable>
  void Subscribe(Owner* owner, Callable callable, const Tracked* life = nullptr) {
    if constexpr (std::is_base_of_v<Tracked, Owner>) life = life ? life : owner;
    Listener listener{RefBase(nullptr, life), Identity(owner)};
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      listener.method = BitsOf(callable);
      listener.call = [](const Listener& self, Arguments arguments) {
        Callable method;
        std::memcpy(&method, self.method.data(), sizeof method);
        Invoke(arguments, method, FromIdentity<Owner>(self.object));
      };
    } else {
      listener.closure = std::make_shared<Callable>(std::move(callable));
      listener.call = [](const Listener& self, Arguments arguments) {
        Invoke(arguments, *static_cast<Callable*>(self.closure.get()));
      };
    }
    Add(std::move(listener));
  }

  /// Subscribes a function or lambda that has no owner and stays until Clear.
  template <class Callable>
  void Subscribe(Callable callable) {
    Subscribe(static_cast<Tracked*>(nullptr), std::move(callable));
  }

  /// Takes out one entry: the newest.
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    Remove(Identity(owner), BitsOf(method));
  }

  /// Subscribes a member function unless it is subscribed already.
  template <class Owner, class Method>
  void SubscribeOnce(Owner* owner, Method method) {
    if (!Has(Identity(owner), BitsOf(method))) Subscribe(owner, method);
  }

 private:
  template <class Owner>
  using Root = std::conditional_t<std::is_base_of_v<Tracked, Owner>, Tracked, Owner>;

  template <class Owner>
  static void* Identity(Owner* owner) {
    return static_cast<Root<Owner>*>(owner);
  }
  template <class Owner>
  static Owner* FromIdentity(void* object) {
    return static_cast<Owner*>(static_cast<Root<Owner>*>(object));
  }

  template <class Callable, class... Self>
  static void Invoke(Arguments arguments, Callable& callable, Self... self) {
    if constexpr (std::is_invocable_v<Callable&, Self..., Args&...>) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        (void)std::invoke(callable, self..., *static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
      }(std::index_sequence_for<Args...>{});
    } else {
      (void)std::invoke(callable, self...);
    }
  }
};

}  // namespace engine
