#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Replaces a file so that a crash leaves either the old or the new one whole. Only its owner may read it. False on failure.
bool ReplaceFile(const Path& path, std::string_view bytes);

}  // namespace engine
