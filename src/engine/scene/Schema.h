#pragma once

#include <bit>

#include "engine/core/TypeName.h"
#include "engine/scene/fields/FieldType.h"

/// Lets content name a class: as a component, a tree's leaf, or the owner of static operations. Write it in the class's .cpp.
#define REGISTER_CLASS(Class) \
  [[maybe_unused]] static const bool registered##Class = ::engine::RegisterClass(#Class, &::engine::ClassOf<Class>)

namespace engine {

/// What a class's `static void Describe(Schema<T>&)` fills in. One description serves templates, table rows and save records.
/// A class without a Describe of its own has its base's.
template <class T>
class Schema {
 public:
  explicit Schema(ClassInfo& info) : info(info) {}

  /// Takes over the fields and operations of a base class. Those of Component come by themselves.
  template <class Base>
  void Extends() {
    // Converting to a base that is not virtual only adds a constant, so any address will do to measure it.
    constexpr uintptr_t kAnywhere = 4096;
    const auto base = reinterpret_cast<uintptr_t>(static_cast<Base*>(reinterpret_cast<T*>(kAnywhere)));
    info.Inherit(ClassOf<Base>(), static_cast<std::ptrdiff_t>(base - kAnywhere));
  }

  /// A member that is read, written and cloned under that name. An Event member takes bindings.
  template <class Member, class Owner>
  void Field(std::string_view name, Member Owner::* member) {
    static_assert(Readable<Member>, "this type needs a Describe, a NAMED_ENUM, a complete asset type or a FieldType");
    info.AddField(name, std::bit_cast<std::ptrdiff_t>(static_cast<Member T::*>(member)), &kCodec<Member>);
  }

  template <class Result, class Owner, class... Params>
  void Operation(std::string_view name, Result (Owner::*method)(Params...)) {
    AddOperation<false, Params...>(name, method);
  }
  template <class Result, class Owner, class... Params>
  void Operation(std::string_view name, Result (Owner::*method)(Params...) const) {
    AddOperation<false, Params...>(name, method);
  }
  template <class Result, class... Params>
  void Operation(std::string_view name, Result (*function)(Params...)) {
    AddOperation<true, Params...>(name, function);
  }

  /// Lets bindings in any template reach the class's one live instance, as "Class.Operation".
  void Instance(const Ref<T>& instance) {
    info.instance = [&instance]() -> Tracked* { return instance.Get(); };
  }

 private:
  template <bool IsStatic, class... Params, class Callable>
  void AddOperation(std::string_view name, Callable callable) {
    OperationInfo operation{
        .name = std::string(name), .isStatic = IsStatic, .parameters = {&typeid(std::remove_cvref_t<Params>*)...}};
    std::memcpy(operation.method.data(), &callable, sizeof callable);
    operation.call = [](const OperationInfo& self, void* target, EventBase::Arguments arguments) {
      Callable stored;
      std::memcpy(&stored, self.method.data(), sizeof stored);
      [&]<size_t... I>(std::index_sequence<I...>) {
        if constexpr (IsStatic) {
          (void)stored(*static_cast<std::remove_cvref_t<Params>*>(arguments[I])...);
        } else {
          (void)(static_cast<T*>(target)->*stored)(*static_cast<std::remove_cvref_t<Params>*>(arguments[I])...);
        }
      }(std::index_sequence_for<Params...>{});
    };
    if constexpr (sizeof...(Params) == 1) (AllowConstant<std::remove_cvref_t<Params>>(operation), ...);
    info.AddOperation(std::move(operation));
  }

  template <class Value>
  static void AllowConstant(OperationInfo& operation) {
    if constexpr (Readable<Value>) {
      if constexpr (!std::is_base_of_v<Tracked, Value>) {
        operation.constantCodec = &kCodec<Value>;
        operation.makeConstant = []() -> std::shared_ptr<void> { return std::make_shared<Value>(); };
      }
    }
  }

  ClassInfo& info;
};

namespace detail {

template <class T, class Describer>
void Describe(ClassInfo& info, void (*describe)(Schema<Describer>&)) {
  Schema<T> schema(info);
  if constexpr (!std::is_same_v<T, Describer>) {
    schema.template Extends<Describer>();
  } else {
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) schema.template Extends<Component>();
    describe(schema);
  }
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
  static const ClassInfo described = [] {
    ClassInfo info{.name = TypeName(typeid(T))};
    if constexpr (Described<T>) detail::Describe<T>(info, &T::Describe);
    if constexpr (requires { requires std::is_same_v<decltype(T::unknownMembers), UnknownMembers>; }) {
      info.unknownMembersAt = std::bit_cast<std::ptrdiff_t>(static_cast<UnknownMembers T::*>(&T::unknownMembers));
    }
    if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
      info.create = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
    }
    return info;
  }();
  return described;
}

}  // namespace engine
