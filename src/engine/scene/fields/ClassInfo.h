#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace engine {

class Assets;
class Component;
class GameObject;
class Reader;

/// How values of one type are read, written and cloned.
struct Codec {
  void (*read)(void* value, const Json& json, Reader& reader);
  Json (*write)(const void* value);
  void (*copy)(void* to, const void* from);
};

struct FieldInfo {
  std::string name;
  std::ptrdiff_t offset;
  const Codec* codec;
};

/// Something that content may call, from an event or an animation clip.
struct OperationInfo {
  std::string name;
  bool isStatic = false;
  std::ptrdiff_t offset = 0;
  EventBase::MethodBits method{};
  void (*call)(const OperationInfo&, void* self, EventBase::Arguments) = nullptr;
  std::vector<const std::type_info*> parameters;
  /// Set when the one parameter can be written in content.
  const Codec* constantCodec = nullptr;
  std::shared_ptr<void> (*makeConstant)() = nullptr;
};

/// The description of one class, inherited members included.
struct ClassInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  bool Is(std::string_view className) const;
  void Inherit(const ClassInfo& base, std::ptrdiff_t offset);
  void AddField(std::string_view fieldName, std::ptrdiff_t offset, const Codec* codec);
  void AddOperation(OperationInfo operation);

  /// Fills the fields that the JSON object names. A field that cannot be read keeps its value and adds a problem to the reader.
  void Read(void* self, const Json& json, Reader& reader) const;
  /// An object of all fields that have a value.
  Json Write(const void* self) const;
  /// Copies all fields, moving references to the twins of a clone under way.
  void Copy(void* to, const void* from) const;

  std::string name;
  std::vector<std::string> baseNames;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  /// Makes a default instance of a Tracked class.
  std::unique_ptr<Tracked> (*create)() = nullptr;
  /// The live instance of a single-instance class, if there is one.
  std::function<Tracked*()> instance;
  /// The per-frame hooks that a component class was found not to override.
  mutable unsigned unusedHooks = 0;
};

/// The registered class of that name, or nothing.
const ClassInfo* FindClass(std::string_view name);
bool RegisterClass(const char* name, const ClassInfo& (*describe)());

/// The circumstances of reading fields, and what went wrong.
class Reader {
 public:
  using Cast = void* (*)(Tracked*);

  /// Follows a reference written in content (see docs/content/templates.md) to the first thing there that `cast` accepts.
  RefBase Resolve(const Json& reference, Cast cast, const std::type_info& pointerType) const;
  /// The asset store; fails at that value when there is none.
  Assets& AssetsFor(const Json& json) const;
  void LogProblems() const;

  Assets* assets = nullptr;
  /// The object whose component is being read.
  GameObject* object = nullptr;
  /// Rows and records pass over members that they do not know; templates and settings do not.
  bool ignoreUnknown = false;
  /// Templates and settings write a null to keep a field's default. Where it is false, a null is handed to the field, and only a
  /// field that can hold nothing takes it.
  bool nullKeepsDefault = true;
  std::vector<std::string> problems;
};

}  // namespace engine
