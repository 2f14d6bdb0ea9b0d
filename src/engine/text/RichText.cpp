/*
 * Walks a source from left to right and turns it into characters dressed with the tags open around
 * them. At each position LeadingTag cuts out a possible tag. A named sprite becomes a character, a
 * tag that OpenTags understands changes its state, and otherwise one character is taken as plain
 * text. A refused tag therefore comes out sign by sign.
 */
#include "engine/text/RichText.h"

#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 128;
constexpr float kLargestSize = 1000;

/// What follows a prefix, without the quotes that it may have.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // A lone quote mark is not a pair, hence the minimum of two.
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  /// False for a tag that is not understood.
  bool Apply(std::string_view tag) {
    if (const auto value = ValueAfter("color=", tag)) {
      const std::optional<Color> color = Color::Parse(*value);
      if (color) colors.push_back(*color);
      return color.has_value();
    }
    if (const auto value = ValueAfter("size=", tag)) {
      // Zero, negative or unreadable sizes are refused, so the tag shows as text; 5000 is accepted
      // as 1000.
      const float size = ParseFloat(*value).value_or(0);
      if (size > 0) sizes.push_back(std::min(size, kLargestSize));
      return size > 0;
    }
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "b" || tag == "/b") {
      // A count, since two openings need two closings; a stray closing leaves it at 0.
      bolds = std::max(0, bolds + (tag == "b" ? 1 : -1));
    } else if (tag == "i" || tag == "/i") {
      italics = std::max(0, italics + (tag == "i" ? 1 : -1));
    } else {
      return false;
    }
    return true;
  }

  RichCharacter Dress(char32_t code, SourceRange source) const {
    const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional(colors.back());
    return {code, source, color, sizes.empty() ? 0 : sizes.back(), bolds > 0, italics > 0};
  }

 private:
  std::vector<Color> colors;
  std::vector<float> sizes;
  int bolds = 0, italics = 0;
};

/// What lies between a "<" at the start of a text and its ">", or an empty text.
std::string_view LeadingTag(std::string_view text) {
  if (text.front() != '<') return {};
  // Stops at a second "<", so that a stray one does not swallow the tag after it, and looks no
  // further than the first 128 bytes.
  const size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
  return end != std::string_view::npos && text[end] == '>' ? text.substr(1, end - 1) : std::string_view();
}

}  // namespace

void ParseRichText(std::string_view source, bool readsTags, std::vector<RichCharacter>& characters) {
  characters.clear();
  OpenTags open;
  for (size_t at = 0; at < source.size();) {
    const size_t begin = at;
    const std::string_view tag = readsTags ? LeadingTag(source.substr(at)) : std::string_view();
    if (const auto name = ValueAfter("sprite name=", tag); name && !name->empty()) {
      at += tag.size() + 2;
      // The name is a view into the source, so the difference of the pointers is its byte offset:
      // 14 for a quoted name in a sprite tag that opens the text.
      const size_t nameBegin = name->data() - source.data();
      characters.push_back(open.Dress(RichCharacter::kSprite, {begin, at}));
      characters.back().spriteName = {nameBegin, nameBegin + name->size()};
    } else if (!tag.empty() && open.Apply(tag)) {
      at += tag.size() + 2;
    } else {
      const char32_t code = NextCharacter(source, at);
      characters.push_back(open.Dress(code, {begin, at}));
    }
  }
}

}  // namespace engine
