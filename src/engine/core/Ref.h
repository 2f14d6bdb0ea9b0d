#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Tracked;

/// What weak handles to one object share. It outlives the object. Main thread only.
struct Lifeline {
  Tracked* target;
  /// The target's copy, while a tree of objects is being cloned.
  Tracked* twin;
  uint64_t serial;
  uint32_t holders;
};

/// The base of everything that a Ref can point to or an event can skip once it is gone. A copy has an identity of its own.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  Lifeline& GetLifeline() const;
  /// Makes every handle read empty, now and later, although the memory is still there.
  void Expire() { GetLifeline().target = nullptr; }

 private:
  mutable Lifeline* lifeline = nullptr;
};

/// A Ref without its type.
class RefBase {
 public:
  RefBase() = default;
  RefBase(void* address, const Tracked* target) : address(address), lifeline(target ? &target->GetLifeline() : nullptr) {
    Hold();
  }
  RefBase(const RefBase& other) : address(other.address), lifeline(other.lifeline) { Hold(); }
  RefBase(RefBase&& other) noexcept : address(other.address), lifeline(std::exchange(other.lifeline, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(address, other.address);
    std::swap(lifeline, other.lifeline);
    return *this;
  }
  ~RefBase() {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
  }

  Tracked* Target() const { return lifeline ? lifeline->target : nullptr; }
  void* Address() const { return Target() ? address : nullptr; }
  /// Whether it once pointed at something that is no more.
  bool IsGone() const { return lifeline && !lifeline->target; }
  /// The target's identity, which stays the same after it has gone; 0 for a handle to nothing.
  uint64_t Serial() const { return lifeline ? lifeline->serial : 0; }
  /// Moves to the target's copy, if it is among the objects being cloned.
  void FollowTwin();

 protected:
  [[noreturn]] static void ThrowEmpty(const std::type_info& pointer);

 private:
  void Hold() const {
    if (lifeline) lifeline->holders++;
  }

  void* address = nullptr;
  Lifeline* lifeline = nullptr;
};

/// A weak handle that reads empty once its target is gone; using an empty one throws. T may be incomplete, or an interface that a
/// Tracked class implements. Two handles compare by identity, so they make stable map keys.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(const_cast<std::remove_const_t<T>*>(target), dynamic_cast<const Tracked*>(target)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return static_cast<T*>(Address()); }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!Target()) ThrowEmpty(typeid(T*));
    return Get();
  }
  T& operator*() const { return *operator->(); }
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.Serial() == b.Serial();
}
template <class T>
bool operator<(const Ref<T>& a, const Ref<T>& b) {
  return a.Serial() < b.Serial();
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return ref.Serial(); }
};
