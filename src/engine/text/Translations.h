#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"

namespace engine {

class Assets;
class Json;

/// The texts that the player reads, by term.
class Translations {
 public:
  Translations() = default;
  /// Those of every JSON file in the content's text folder. A broken file is logged.
  explicit Translations(Assets& assets);

  /// Adds an object of terms and their texts. Throws a DataError that names both places when a term is defined twice.
  void Add(const Json& terms);

  /// Nothing for a term that has no translation.
  const std::string* Find(std::string_view term) const;
  /// The term itself when it has no translation, which is logged as an error.
  std::string Translate(std::string_view term) const;

  struct Entry {
    std::string text;
    /// "file:line".
    std::string place;
  };
  const StringMap<Entry>& Entries() const { return entries; }

 private:
  StringMap<Entry> entries;
};

}  // namespace engine
