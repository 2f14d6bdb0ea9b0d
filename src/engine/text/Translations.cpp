/*
 * Gathers the terms of the content's JSON texts into one table when constructed; Find and
 * Translate then read from it.
 */
#include "engine/text/Translations.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

Translations::Translations(Assets& assets) {
  for (const ContentFile* file : assets.files.Under("text")) {
    if (file->path.ends_with(".json")) Guarded("texts", [&] { Add(file->ReadJson()); });
  }
}

void Translations::Add(const Json& terms) {
  for (const auto& [term, text] : terms.Members()) {
    // An existing entry is left alone, so its place is still there for the message.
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
  // A missing term is logged at each call and stands in for its own text.
  LogError("No translation for the term \"{}\"", term);
  return std::string(term);
}

}  // namespace engine
