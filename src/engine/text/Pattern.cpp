/*
 * Wraps PCRE2 to search UTF-8 text. The constructor compiles the expression once, Find runs a
 * single search, and FindAll repeats it from the end of the last match; ReplaceAll builds on
 * FindAll. Copies of a Pattern share the compiled code.
 */
#include "engine/text/Pattern.h"

// Has to come before pcre2.h, which takes the width of its code units from it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "engine/core/Json.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// An empty view may carry a null pointer, so a literal stands in for it.
PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string MessageOf(int error) {
  PCRE2_UCHAR message[256] = {};
  pcre2_get_error_message(error, message, sizeof message);
  return reinterpret_cast<const char*>(message);
}

}  // namespace

Pattern::Pattern(std::string_view expression, Case letterCase) {
  const uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0);
  int error = 0;
  size_t offset = 0;
  pcre2_code* code = pcre2_compile(Bytes(expression), expression.size(), options, &error, &offset, nullptr);
  if (!code) throw DataError(fmt::format("in the pattern \"{}\" at {}: {}", expression, offset, MessageOf(error)));
  compiled.reset(code, pcre2_code_free);
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, size_t from) const {
  if (from > text.size()) return std::nullopt;
  const auto* code = static_cast<const pcre2_code*>(compiled.get());
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
  const int result = pcre2_match(code, Bytes(text), text.size(), from, 0, data.get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw std::runtime_error("a pattern search failed: " + MessageOf(result));

  const size_t* offsets = pcre2_get_ovector_pointer(data.get());
  Match match{offsets[0], offsets[1], std::vector<std::string>(pcre2_get_ovector_count(data.get()))};
  // The result counts only up to the last group that took part. For (a)|(b) on "a" it is 2 while
  // the vector has 3 entries, so the last one stays empty.
  for (int group = 0; group < result; group++, offsets += 2) {
    if (offsets[0] != PCRE2_UNSET) match.groups[group] = text.substr(offsets[0], offsets[1] - offsets[0]);
  }
  return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  size_t from = 0;
  while (std::optional<Match> match = Find(text, from)) {
    from = match->end;
    matches.push_back(std::move(*match));
    // An empty match would be found again at the same place, so the search then steps over one
    // whole character. With x* on "ab" there are empty matches at 0, 1 and 2, and the end of the
    // text stops the loop.
    if (matches.back().begin < from) continue;
    if (from == text.size()) break;
    NextCharacter(text, from);
  }
  return matches;
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view with) const {
  std::string result;
  size_t copied = 0;
  for (const Match& match : FindAll(text)) {
    result.append(text.substr(copied, match.begin - copied)).append(with);
    copied = match.end;
  }
  return result.append(text.substr(copied));
}

}  // namespace engine
