#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace grimvale {

/// An interned text, such as a stat tag. Making one from a text hashes it; copying, comparing and finding a stat by one do not,
/// so make it once and keep it. The common ones are constants of StringConst. Main thread only.
class Symbol {
 public:
  /// The place of a symbol that is known when compiling.
  enum class Known : uint32_t;

  /// The empty text.
  constexpr Symbol() = default;
  constexpr explicit Symbol(Known known) : index(static_cast<uint32_t>(known)) {}
  explicit Symbol(std::string_view text);

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  operator std::string_view() const { return Text(); }
  /// Small and dense, so that it can index an array.
  constexpr uint32_t Index() const { return index; }
  constexpr bool IsEmpty() const { return index == 0; }

  constexpr bool operator==(const Symbol&) const = default;
  bool operator==(std::string_view text) const { return Text() == text; }

 private:
  uint32_t index = 0;
};

}  // namespace grimvale

template <>
struct fmt::formatter<grimvale::Symbol> : fmt::formatter<std::string_view> {
  auto format(grimvale::Symbol symbol, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(symbol.Text(), context);
  }
};
