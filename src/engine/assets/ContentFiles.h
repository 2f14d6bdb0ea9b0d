#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace engine {

/// One file of content, on disk or in memory.
struct ContentFile {
  /// Throws a DataError when it cannot be read.
  std::string Read() const;
  Json ReadJson() const { return Json::Parse(Read(), path); }
  /// The file's name without folders and extension.
  std::string Stem() const;

  /// Below its root, as errors name it: "templates/enemies/Goblin.json".
  std::string path;
  /// Below its top folder and without the extension: "enemies/Goblin".
  std::string name;
  /// Empty for a file in memory.
  std::string diskPath;
  std::string text;
};

/// The index of all content. A file is found by its top folder and any tail of its name, so that subfolders are free to organise:
/// "templates/world/Music/Default.json" answers to "Music/Default" and, while no other does, to "Default".
class ContentFiles {
 public:
  /// Indexes a folder, if it exists. A file replaces one of the same path that was added before.
  void AddRoot(const std::string& folder);
  void AddFile(std::string path, std::string text);
  /// Forgets a file, or every file below a folder, as if it had never been there.
  void Remove(std::string_view path);

  /// Nothing when there is none. A name that fits several files logs an error. `extension` is ".json", say, or empty for any.
  const ContentFile* Find(std::string_view folder, std::string_view name, std::string_view extension = {}) const;
  const ContentFile* At(std::string_view path) const;
  /// Every file below a folder ("templates", "tables/AttackData"), in path order.
  std::vector<const ContentFile*> Under(std::string_view folder) const;

 private:
  void Add(ContentFile file);

  std::map<std::string, ContentFile, std::less<>> byPath;
  StringMap<std::vector<const ContentFile*>> byName;
};

}  // namespace engine
