/*
 * Indexes content files twice: by full path, and by top folder with each tail of the name. AddRoot
 * and AddFile both end in Add, which fills the two maps, and Remove clears both. `byName` points
 * at the elements of `byPath`, so an element must leave `byName` before it is erased. Only paths
 * are indexed for files on disk; their text is read anew at each Read.
 */
#include "engine/assets/ContentFiles.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::string ContentFile::Read() const {
  if (diskPath.empty()) return text;
  std::optional<std::string> bytes = ReadFile(diskPath);
  if (!bytes) throw DataError(path + ": cannot be read");
  return std::move(*bytes);
}

std::string ContentFile::Stem() const { return name.substr(name.rfind('/') + 1); }

void ContentFiles::AddRoot(const std::string& folder) {
  std::error_code absent;
  // The empty part adds a closing separator if there is none: for "content" the prefix is 8 long,
  // and "content/layers.json" becomes "layers.json".
  const size_t prefix = (Path(folder) / "").string().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
    if (entry.is_regular_file()) Add({.path = entry.path().string().substr(prefix), .diskPath = entry.path().string()});
  }
}

void ContentFiles::AddFile(std::string path, std::string text) { Add({.path = std::move(path), .text = std::move(text)}); }

void ContentFiles::Remove(std::string_view path) {
  std::vector<const ContentFile*> gone = Under(path);
  if (const ContentFile* file = At(path)) gone.push_back(file);
  for (const ContentFile* file : gone) {
    for (auto& [name, files] : byName) std::erase(files, file);
    byPath.erase(byPath.find(file->path));
  }
}

void ContentFiles::Add(ContentFile file) {
  const size_t slash = file.path.find('/');
  const std::string folder = slash == std::string::npos ? "" : file.path.substr(0, slash);
  // Without a slash, npos + 1 wraps to 0, so the whole path serves as the name and the folder is
  // empty.
  file.name = Path(file.path.substr(slash + 1)).replace_extension().string();
  const auto [entry, isNew] = byPath.insert_or_assign(std::string(file.path), std::move(file));
  // Replacing a file reuses its map element, so the pointers in `byName` remain right and must not
  // be added twice.
  if (!isNew) return;
  // "world/Music/Default" is entered whole, as "Music/Default" and as "Default". The views must
  // come from the stored element, since `file` has been moved from.
  for (std::string_view tail = entry->second.name;; tail.remove_prefix(tail.find('/') + 1)) {
    byName[fmt::format("{}:{}", folder, tail)].push_back(&entry->second);
    if (!Contains(tail, "/")) break;
  }
}

const ContentFile* ContentFiles::Find(std::string_view folder, std::string_view name, std::string_view extension) const {
  const auto entry = byName.find(fmt::format("{}:{}", folder, name));
  if (entry == byName.end()) return nullptr;
  std::vector<const ContentFile*> fitting;
  for (const ContentFile* file : entry->second) {
    if (!file->path.ends_with(extension)) continue;
    // A full name beats any tail. Among several tails the file added first is taken, after the
    // error is logged.
    if (file->name == name) return file;
    fitting.push_back(file);
  }
  if (fitting.size() > 1) LogError("\"{}\" could be {} or {}", name, fitting[0]->path, fitting[1]->path);
  return fitting.empty() ? nullptr : fitting.front();
}

const ContentFile* ContentFiles::At(std::string_view path) const {
  const auto found = byPath.find(path);
  return found == byPath.end() ? nullptr : &found->second;
}

std::vector<const ContentFile*> ContentFiles::Under(std::string_view folder) const {
  const std::string prefix = std::string(folder) + "/";
  std::vector<const ContentFile*> files;
  // The map is sorted, so files with the prefix lie together. Its closing slash keeps "enemies2/"
  // out of "enemies".
  for (auto at = byPath.lower_bound(prefix); at != byPath.end() && at->first.starts_with(prefix); ++at)
    files.push_back(&at->second);
  return files;
}

}  // namespace engine
