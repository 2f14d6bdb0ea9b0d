#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

// The grammar that the text cells of all tables share.
namespace grimvale {

inline bool IsBlank(std::string_view cell) { return engine::Trim(cell).empty(); }
/// ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The trimmed entries of a ";" list, without the blank ones. They point into the cell.
std::vector<std::string_view> ListEntries(std::string_view cell);
/// Whether a list holds an entry, whatever the case and the blanks round it. Allocates nothing.
bool ListHas(std::string_view cell, std::string_view entry, std::string_view separators = ";");

struct CallEntry {
  std::string_view name;
  std::string_view arguments;
};
/// The entries of a list that have the form `name(arguments)`. The closing bracket may be missing.
std::vector<CallEntry> CallEntries(std::string_view cell);

[[noreturn]] void ThrowNoMember(std::string_view cell, const std::type_info& enumeration);

/// The member of exactly that name, or else the first member, None.
template <engine::NamedEnum T>
T EnumCell(std::string_view cell) {
  return engine::ParseEnum<T>(engine::Trim(cell)).value_or(T{});
}

/// The member of exactly that name. Throws a DataError for anything else.
template <engine::NamedEnum T>
T RequiredEnumCell(std::string_view cell) {
  if (const std::optional<T> member = engine::ParseEnum<T>(engine::Trim(cell))) return *member;
  ThrowNoMember(cell, typeid(T));
}

/// The member of that name in any case, or else the first member, None.
template <engine::NamedEnum T>
T EnumCellIgnoringCase(std::string_view cell) {
  cell = engine::Trim(cell);
  for (const auto& member : engine::EnumTableOf<T>().members) {
    if (EqualsIgnoringCase(member.name, cell)) return static_cast<T>(member.value);
  }
  return T{};
}

/// What a cell means, worked out at the first use and kept, for cells that are read at every hit.
template <class T>
class ParsedOnce {
 public:
  template <class Parse>
  const T& Get(Parse parse) const {
    if (!value) value = parse();
    return *value;
  }

 private:
  mutable std::optional<T> value;
};

}  // namespace grimvale
