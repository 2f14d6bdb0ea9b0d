/*
 * Tells the two forms of player identifiers apart by length and characters alone, without looking
 * anything up.
 */
#include "backend/Identifiers.h"

#include <algorithm>
#include <cctype>

namespace backend {

bool IsGuid(std::string_view text) {
  // A text of another length is unequal too. Upper-case digits pass here, unlike in an account's
  // identifier.
  return std::ranges::equal(text, std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"),
                            [](unsigned char c, char wanted) { return wanted == 'x' ? std::isxdigit(c) != 0 : c == '-'; });
}

bool IsAccountIdentifier(std::string_view text) {
  return text.size() == 2 * accountIdentifierBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace backend
