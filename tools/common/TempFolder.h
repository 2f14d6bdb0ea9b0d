/*
 * Ties a directory under the system's temporary path to an object's lifetime, and forbids copies,
 * which would remove it twice.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that goes with all it holds.
struct TempFolder {
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "grimvale-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
    path = name;
  }
  ~TempFolder() {
    // Without the error code, a failed removal would throw out of the destructor and end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path path;
};
