#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Face.h"

namespace engine {

/// The fonts installed on this machine.
class SystemFonts {
 public:
  SystemFonts();

  /// The face nearest to a Fontconfig pattern such as "Lato:black". Given a character, only one that has it will do.
  std::optional<FaceLocation> Match(const std::string& pattern, std::optional<char32_t> character = std::nullopt) const;
  /// Every font file, in the system's order.
  std::vector<Path> Files() const;

 private:
  std::shared_ptr<void> configuration;
};

}  // namespace engine
