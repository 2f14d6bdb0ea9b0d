/*
 * Holds the values in memory as one JSON object, which Open fills from the file and Flush writes
 * back whole. Setting and deleting only mark it as changed, so the file stays as it was until
 * Flush. A file that is there but cannot be read sets problem, which keeps Flush from writing; one
 * that reads but does not parse is first copied aside.
 */
#include "engine/platform/Preferences.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

void Preferences::Open(Path file) {
  path = std::move(file);
  std::error_code error;
  const auto kind = std::filesystem::status(path, error).type();
  // Values set before Open stay in this case, and path is already set, so Flush can write them
  // there.
  if (kind == std::filesystem::file_type::not_found) return;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    // Then it cannot be told whether it names a player, and replacing it could lose the only way to his save.
    const int reason = errno;
    problem = kind == std::filesystem::file_type::directory
                  ? fmt::format("{} cannot be read: it is a folder.", path.string())
                  : fmt::format("{} cannot be read: {}.", path.string(), std::strerror(reason));
    LogError("{}", problem);
    return;
  }
  // Kept before parsing, because KeepDamaged needs the raw text when Parse throws. Later changes
  // to values do not touch it.
  opened = *text;
  try {
    values = Json(Json::Parse(*text, path.string()).Members());
  } catch (const DataError& error) {
    // It may hold the only way to the player's save.
    KeepDamaged();
    LogWarning("The preferences are damaged and start afresh: {}", error.what());
  }
}

bool Preferences::KeepDamaged() const {
  const bool kept = ReplaceFile(path.string() + ".damaged", opened);
  if (!kept) LogError("Cannot keep the damaged {}", path.string());
  return kept;
}

bool Preferences::Flush() {
  if (!changed || path.empty()) return true;
  if (!problem.empty()) return false;
  // A failed write leaves changed true, so the next Flush tries again.
  changed = !ReplaceFile(path, values.Dump() + "\n");
  if (changed) LogError("Cannot write {}", path.string());
  return !changed;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = values.Find(key);
  // A stored 2.5 is a number but no integer, and gives the fallback.
  return value && value->IsInteger() ? ToInt(value->AsDouble()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Json* value = values.Find(key);
  return value && value->IsNumber() ? value->AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  const Json* value = values.Find(key);
  return value && value->IsString() ? value->AsString() : fallback;
}

void Preferences::Put(std::string_view key, Json value) {
  values.Set(key, std::move(value));
  changed = true;
}

void Preferences::Delete(std::string_view key) {
  values.Erase(key);
  changed = true;
}

void Preferences::DeleteAll() {
  values.Members().clear();
  changed = true;
}

}  // namespace engine
