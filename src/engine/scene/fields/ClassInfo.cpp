/*
 * Holds what classes describe of themselves and uses it to read, write and copy objects through
 * untyped pointers. A field is an offset and a codec, so the address passed in must be that of an
 * object of the described class. REGISTER_CLASS stores a describing function, which FindClass
 * calls when the class is looked up.
 */
#include "engine/scene/fields/ClassInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// A local static, because registrations run during static initialisation, when a global map in
// this file might not exist yet.
StringMap<const ClassInfo& (*)()>& Registry() {
  static StringMap<const ClassInfo& (*)()> classes;
  return classes;
}

template <class Entry>
const Entry* Named(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

/// A class's own member hides an inherited one of the same name.
template <class Entry>
void Put(std::vector<Entry>& entries, Entry entry) {
  // The later entry wins, so a Describe has to call Extends before it names its own members.
  std::erase_if(entries, [&](const Entry& other) { return other.name == entry.name; });
  entries.push_back(std::move(entry));
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const { return Named(fields, fieldName); }
const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const { return Named(operations, operationName); }
bool ClassInfo::Is(std::string_view className) const { return name == className || std::ranges::count(baseNames, className) > 0; }
void ClassInfo::AddOperation(OperationInfo operation) { Put(operations, std::move(operation)); }

void ClassInfo::AddField(std::string_view fieldName, std::ptrdiff_t offset, const Codec* codec) {
  Put(fields, {std::string(fieldName), offset, codec});
}

// A field at 24 in a base that starts at 8 ends up at 32. Base names are taken over flat, so Is
// needs no walk; `instance` and `create` are not passed down.
void ClassInfo::Inherit(const ClassInfo& base, std::ptrdiff_t offset) {
  baseNames.push_back(base.name);
  baseNames.insert(baseNames.end(), base.baseNames.begin(), base.baseNames.end());
  for (const FieldInfo& field : base.fields) AddField(field.name, field.offset + offset, field.codec);
  for (OperationInfo operation : base.operations) {
    operation.offset += offset;
    AddOperation(std::move(operation));
  }
}

void ClassInfo::Read(void* self, const Json& json, Reader& reader) const {
  for (const auto& [key, value] : json.Members()) {
    // Caught per member, so one bad value does not stop the rest. For the key "speed" in a class
    // Door, the problem ends in "(Door.speed)".
    try {
      const FieldInfo* field = FindField(key);
      if (!field && !reader.ignoreUnknown) value.Fail("unknown field");
      if (field && (!value.IsNull() || !reader.nullKeepsDefault))
        field->codec->read(static_cast<char*>(self) + field->offset, value, reader);
    } catch (const DataError& error) {
      reader.problems.push_back(fmt::format("{} ({}.{})", error.what(), name, key));
    }
  }
}

Json ClassInfo::Write(const void* self) const {
  Json::Object members;
  members.reserve(fields.size());
  for (const FieldInfo& field : fields) {
    Json value = field.codec->write(static_cast<const char*>(self) + field.offset);
    // Nulls are left out, so a later Read keeps what the object already holds there.
    if (!value.IsNull()) members.push_back({field.name, std::move(value)});
  }
  return Json(std::move(members));
}

void ClassInfo::Copy(void* to, const void* from) const {
  for (const FieldInfo& field : fields) {
    field.codec->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset);
  }
}

const ClassInfo* FindClass(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

// The result is there to initialise a static, which makes registration run at start-up; a
// duplicate name ends the program there.
bool RegisterClass(const char* name, const ClassInfo& (*describe)()) {
  if (!Registry().emplace(name, describe).second) throw std::logic_error(fmt::format("two classes are named {}", name));
  return true;
}

Assets& Reader::AssetsFor(const Json& json) const {
  if (!assets) json.Fail("assets cannot be named here");
  return *assets;
}

void Reader::LogProblems() const {
  // Passed as an argument, since braces in the text would otherwise count as placeholders.
  for (const std::string& problem : problems) LogError("{}", problem);
}

}  // namespace engine
