#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members are known by name at run time. Use it at namespace scope; explicit values must be
/// decimal literals: `NAMED_ENUM(Shape, Box, Ball = 4);`
#define NAMED_ENUM(Name, ...)                                                           \
  enum class Name { __VA_ARGS__ };                                                      \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class T>
concept NamedEnum = requires(T value) { EnumDeclaration(value); };

/// The members of one enumeration, in declared order.
class EnumTable {
 public:
  struct Member {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);
  std::optional<int> ValueOf(std::string_view name) const;
  /// The number itself for a value that is no member.
  std::string NameOf(int value) const;

  std::vector<Member> members;
};

template <NamedEnum T>
const EnumTable& EnumTableOf() {
  static const EnumTable table(EnumDeclaration(T{}));
  return table;
}

template <NamedEnum T>
std::string EnumName(T value) {
  return EnumTableOf<T>().NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTableOf<T>().ValueOf(name);
  return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> EnumValues() {
  std::vector<T> values;
  for (const auto& member : EnumTableOf<T>().members) values.push_back(static_cast<T>(member.value));
  return values;
}

}  // namespace engine
