#include "engine/text/Translations.h"

#include <set>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

void Translations::LoadFolder(const Path& folder) {
  std::set<Path> files;
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const Path& file : files) {
    const std::string name = file.lexically_relative(folder.parent_path());
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) throw DataError(name + ": cannot be read");
    Add(Json::Parse(*bytes, name));
  }
}

void Translations::Add(const Json& terms) {
  for (const auto& [term, text] : terms.Members()) {
    const auto [entry, added] = entries.try_emplace(term, text.AsString(), text.Place());
    if (!added) text.Fail(fmt::format("the term \"{}\" is already defined at {}", term, entry->second.place));
  }
}

const std::string* Translations::Find(std::string_view term) const {
  const auto entry = entries.find(term);
  return entry == entries.end() ? nullptr : &entry->second.text;
}

std::string Translations::Translate(std::string_view term) const {
  if (const std::string* text = Find(term)) return *text;
  LogError("No translation for the term \"{}\"", term);
  return std::string(term);
}

}  // namespace engine
