#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace engine {

/// Small values that belong to the device. A scene has one, as a system; it stays in memory until the program opens a file.
class Preferences {
 public:
  /// Reads the file, if there is one, and flushes to it from now on.
  void Open(Path file);
  /// Replaces the file atomically when something has changed. False, with a logged error, when that fails.
  bool Flush();
  const Path& File() const { return path; }
  /// Why the file, which is there, could not be read, naming it; empty when it could. Nothing replaces it then.
  const std::string& Problem() const { return problem; }
  /// Keeps the file as it was opened beside it, for repair, when a value in it turns out to be damaged. False when it cannot.
  bool KeepDamaged() const;

  bool Has(std::string_view key) const { return values.Find(key); }
  // A missing value, or one of another type, gives the default.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Put(key, value); }
  void SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
  void SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }
  void Delete(std::string_view key);
  void DeleteAll();

 private:
  void Put(std::string_view key, Json value);

  Path path;
  std::string opened, problem;
  Json values{Json::Object()};
  bool changed = false;
};

}  // namespace engine
