#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace engine {

/// The named silhouettes of an Iconify file. The file is large and few are used, so it is never parsed: the first look-up notes
/// where each one lies, and only those asked for are read.
class GlyphCollection {
 public:
  /// The side of the square in which every glyph is drawn.
  static constexpr float kSize = 512;

  explicit GlyphCollection(Path file) : file(std::move(file)) {}

  /// The glyph's SVG path data. Throws a DataError when the file cannot be read.
  std::optional<std::string> Find(std::string_view name);

 private:
  struct Span {
    size_t offset, length;
  };

  void Index();

  Path file;
  StringMap<Span> spans;
};

}  // namespace engine
