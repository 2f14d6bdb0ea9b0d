/*
 * Looks up glyph outlines by byte offset in a large JSON file. The first Find scans the file line
 * by line through Index, and each successful Find then opens it again and reads just the noted
 * span.
 */
#include "engine/render/sprites/GlyphCollection.h"

#include <fstream>

#include "engine/core/Json.h"

namespace engine {

std::optional<std::string> GlyphCollection::Find(std::string_view name) {
  if (spans.empty()) Index();
  const auto span = spans.find(name);
  if (span == spans.end()) return std::nullopt;
  std::string path(span->second.length, ' ');
  std::ifstream(file, std::ios::binary).seekg(span->second.offset).read(path.data(), path.size());
  return path;
}

void GlyphCollection::Index() {
  // Each glyph is a line `"name": {` and then a line `"body": "<path ... d=\"DATA\"/>"`.
  constexpr std::string_view kOpening = R"( d=\")";
  // Binary mode keeps offsets equal to bytes in the file. The 1 added for each line is the newline
  // that getline drops.
  std::ifstream stream(file, std::ios::binary);
  std::string name;
  size_t offset = 0;
  for (std::string line; std::getline(stream, line); offset += line.size() + 1) {
    if (line.ends_with("\": {")) {
      name = line.substr(line.find('"') + 1);
      name.resize(name.find('"'));
    } else if (const size_t opening = line.find(kOpening); opening != std::string::npos) {
      const size_t from = opening + kOpening.size();
      // The data ends at the backslash that escapes its closing quote, or at the line's end if
      // there is none.
      spans[name] = {offset + from, std::min(line.find('\\', from), line.size()) - from};
    }
  }
  if (spans.empty()) throw DataError(file.string() + ": the icon glyphs are missing; run scripts/setup");
}

}  // namespace engine
