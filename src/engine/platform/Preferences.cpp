#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

void Preferences::Open(Path file) {
  path = std::move(file);
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return;
  try {
    values = Json(Json::Parse(*text, path.string()).Members());
  } catch (const DataError& error) {
    // It may hold the only way to the player's save, so it is kept for repair.
    std::error_code ignored;
    std::filesystem::copy_file(path, path.string() + ".damaged", ignored);
    LogWarning("The preferences are damaged and start afresh: {}", error.what());
  }
}

bool Preferences::Flush() {
  if (!changed || path.empty()) return true;
  changed = !ReplaceFile(path, values.Dump() + "\n");
  if (changed) LogError("Cannot write {}", path.string());
  return !changed;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = values.Find(key);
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
