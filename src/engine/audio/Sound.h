#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// An effect ("Hit") or a piece of music ("music/Default"), as the build rendered it.
struct Sound {
  static constexpr const char* kAssetFolder = "sounds";
  static std::unique_ptr<Sound> Load(Assets& assets, std::string_view name);

  std::string name, file;
};

}  // namespace engine
