#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A regular expression over UTF-8, in which `\w`, `\b` and letter case cover every script. Broken bytes in a text match nothing.
class Pattern {
 public:
  enum class Case { Exact, Ignore };
  struct Match {
    /// Byte offsets; `end` is one past the last.
    size_t begin = 0, end = 0;
    /// The whole match, then each group; one that took no part is empty.
    std::vector<std::string> groups;
  };

  /// Throws a DataError for a faulty expression.
  explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

  /// The first match at or after a byte offset. Throws when the search gives up, which is not the same as finding nothing.
  std::optional<Match> Find(std::string_view text, size_t from = 0) const;
  std::vector<Match> FindAll(std::string_view text) const;
  bool IsFoundIn(std::string_view text) const { return Find(text).has_value(); }
  /// Puts a literal text in place of every match.
  std::string ReplaceAll(std::string_view text, std::string_view with) const;

 private:
  std::shared_ptr<void> compiled;
};

}  // namespace engine
