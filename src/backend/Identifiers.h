#pragma once

#include <cstddef>
#include <string_view>

/// The forms of the identifiers under which the service keeps players' trees. No other form can name a player.
namespace backend {

/// Random bytes in an account's identifier, which is written as that many pairs of lower-case hexadecimal digits.
inline constexpr size_t accountIdentifierBytes = 14;

/// What a device makes for a player of its own: a GUID in its 36-character text form.
bool IsGuid(std::string_view text);
/// What the service makes for an account.
bool IsAccountIdentifier(std::string_view text);
inline bool IsPlayerIdentifier(std::string_view text) { return IsGuid(text) || IsAccountIdentifier(text); }

}  // namespace backend
