#pragma once

#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/fields/Binding.h"

namespace engine {

template <class T>
class Schema;
template <class T>
const ClassInfo& ClassOf();

/// Specialise this to let a type be a field. `static void Read(T&, const Json&, Reader&)` is needed and fails through Json::Fail;
/// `static Json Write(const T&)` only for stored types; `static void Copy(T& to, const T& from)` only where assignment would not
/// do.
template <class T>
struct FieldType;

template <class T>
concept Readable = requires { &FieldType<T>::Read; };

/// A class with `static void Describe(Schema<T>&)`, its own or an inherited one.
template <class T>
concept Described = requires { &T::Describe; };

template <class T>
Json WriteValue(const T& value) {
  if constexpr (requires { FieldType<T>::Write(value); }) {
    return FieldType<T>::Write(value);
  } else {
    return {};
  }
}

template <class T>
void CopyValue(T& to, const T& from) {
  if constexpr (requires { FieldType<T>::Copy(to, from); }) {
    FieldType<T>::Copy(to, from);
  } else {
    to = from;
  }
}

template <class T>
inline constexpr Codec kCodec{
    [](void* value, const Json& json, Reader& reader) { FieldType<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* to, const void* from) { CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from)); }};

#define ENGINE_PLAIN_FIELD_TYPE(T)                     \
  template <>                                          \
  struct FieldType<T> {                                \
    static void Read(T&, const Json&, Reader& reader); \
    static Json Write(const T&);                       \
  }
ENGINE_PLAIN_FIELD_TYPE(bool);
ENGINE_PLAIN_FIELD_TYPE(int);
ENGINE_PLAIN_FIELD_TYPE(int64_t);
ENGINE_PLAIN_FIELD_TYPE(float);
ENGINE_PLAIN_FIELD_TYPE(double);
ENGINE_PLAIN_FIELD_TYPE(std::string);
// A vector is a list of numbers, or one number for all its parts.
ENGINE_PLAIN_FIELD_TYPE(Vec2);
ENGINE_PLAIN_FIELD_TYPE(Vec3);
ENGINE_PLAIN_FIELD_TYPE(Vec4);
ENGINE_PLAIN_FIELD_TYPE(Int2);
// "#RRGGBB", "#RRGGBBAA" or three or four numbers.
ENGINE_PLAIN_FIELD_TYPE(Color);
// A layer's name; a mask is one name or a list.
ENGINE_PLAIN_FIELD_TYPE(Layer);
ENGINE_PLAIN_FIELD_TYPE(LayerMask);
ENGINE_PLAIN_FIELD_TYPE(Json);
#undef ENGINE_PLAIN_FIELD_TYPE

int ReadEnum(const EnumTable& table, const Json& json);

/// Read by name or number, stored as a number.
template <NamedEnum T>
struct FieldType<T> {
  static void Read(T& value, const Json& json, Reader&) { value = static_cast<T>(ReadEnum(EnumTableOf<T>(), json)); }
  static Json Write(T value) { return static_cast<int>(value); }
};

/// A value with a notation of its own, which `static T FromJson(const Json&)` reads.
template <class T>
  requires(!Described<T> && requires { &T::FromJson; })
struct FieldType<T> {
  static void Read(T& value, const Json& json, Reader&) { value = T::FromJson(json); }
};

template <Described T>
struct FieldType<T> {
  static void Read(T& value, const Json& json, Reader& reader) { ClassOf<T>().Read(&value, json, reader); }
  static Json Write(const T& value) { return ClassOf<T>().Write(&value); }
  static void Copy(T& to, const T& from) { ClassOf<T>().Copy(&to, &from); }
};

template <class T>
struct FieldType<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, Reader& reader) {
    std::vector<T> items(json.Items().size());
    for (size_t i = 0; i < items.size(); i++) FieldType<T>::Read(items[i], json.Items()[i], reader);
    list = std::move(items);
  }
  static Json Write(const std::vector<T>& list) {
    Json::Array items;
    items.reserve(list.size());
    for (const T& item : list) items.push_back(WriteValue(item));
    return Json(std::move(items));
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); i++) CopyValue(to[i], from[i]);
  }
};

template <class T, class Less>
struct FieldType<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;
  static void Read(Map& map, const Json& json, Reader& reader) {
    Map items;
    for (const auto& [key, value] : json.Members()) FieldType<T>::Read(items[key], value, reader);
    map = std::move(items);
  }
  static Json Write(const Map& map) {
    Json::Object members;
    for (const auto& [key, value] : map) members.push_back({key, WriteValue(value)});
    return Json(std::move(members));
  }
  static void Copy(Map& to, const Map& from) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value);
  }
};

/// A member that is left out while it has no value.
template <class T>
struct FieldType<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, Reader& reader) {
    if (json.IsNull()) return value.reset();
    T item{};
    FieldType<T>::Read(item, json, reader);
    value = std::move(item);
  }
  static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from) { from ? CopyValue(to.emplace(), *from) : to.reset(); }
};

/// A value with an identity of its own, stored in place.
template <class T>
struct FieldType<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const Json& json, Reader& reader) {
    auto item = std::make_shared<T>();
    FieldType<T>::Read(*item, json, reader);
    value = std::move(item);
  }
  static Json Write(const std::shared_ptr<T>& value) { return value ? WriteValue(*value) : Json(); }
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
    to = from ? std::make_shared<T>() : nullptr;
    if (from) CopyValue(*to, *from);
  }
};

/// An object or component of the same template, or "@Name" for another template.
template <class T>
struct FieldType<Ref<T>> {
  static void Read(Ref<T>& value, const Json& json, Reader& reader) {
    const Reader::Cast cast = [](Tracked* target) -> void* { return dynamic_cast<std::remove_const_t<T>*>(target); };
    static_cast<RefBase&>(value) = reader.Resolve(json, cast, typeid(T*));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from) { (to = from).FollowTwin(); }
};

/// An asset by name; an empty name is none. Settings may also be written in place.
template <AssetType T>
struct FieldType<const T*> {
  static void Read(const T*& value, const Json& json, Reader& reader) {
    Assets& assets = reader.AssetsFor(json);
    if constexpr (Described<T>) {
      if (json.IsObject()) {
        Reader inner{.assets = &assets};
        auto settings = std::make_unique<T>();
        ClassOf<T>().Read(settings.get(), json, inner);
        reader.problems.insert(reader.problems.end(), inner.problems.begin(), inner.problems.end());
        value = &assets.Keep(std::move(settings));
        return;
      }
    }
    value = json.AsString().empty() ? nullptr : assets.Find<T>(json.AsString());
    if (!value && !json.AsString().empty()) json.Fail("there is no \"" + json.AsString() + "\" among the " + T::kAssetFolder);
  }
};

template <class... Args>
struct FieldType<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& json, Reader& reader) {
    const std::type_info* const types[] = {&typeid(std::remove_cvref_t<Args>*)..., nullptr};
    ReadBindings(event, json, reader, {types, sizeof...(Args)});
  }
  static void Copy(Event<Args...>& to, const Event<Args...>& from) { CopyBindings(to, from); }
};

}  // namespace engine
