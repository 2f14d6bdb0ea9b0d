#pragma once

#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {

class Json;

/// The texts that the player reads, by term.
class Translations {
 public:
  /// Adds every JSON file of a folder. Throws a DataError as Add does.
  void LoadFolder(const Path& folder);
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
