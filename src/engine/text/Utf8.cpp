/*
 * Decodes UTF-8 one character per call, advancing the caller's offset past the bytes it used.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {

char32_t NextCharacter(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; i++) {
    // The byte that breaks a sequence is not consumed, so the next call starts on it.
    if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text[offset++] & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes need.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kLeastOfLength[length] || code > 0x10FFFF || isSurrogate ? kReplacementCharacter : code;
}

}  // namespace engine
