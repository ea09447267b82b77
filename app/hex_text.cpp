/*
 * Converts hexadecimal digits to values and pairs of digits to bytes, with 255 marking a
 * non-digit.
 */
#include "app/hex_text.h"

std::uint8_t HexCharToValue(char ch) {
  if (ch >= '0' && ch <= '9') return static_cast<std::uint8_t>(ch - '0');
  if (ch >= 'A' && ch <= 'F') return static_cast<std::uint8_t>(ch - 'A' + 10);
  if (ch >= 'a' && ch <= 'f') return static_cast<std::uint8_t>(ch - 'a' + 10);
  return 255;
}

void HexStringToBytes(const char* text, std::uint8_t* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned high = HexCharToValue(text[2 * i]);
    const unsigned low = HexCharToValue(text[2 * i + 1]);
    // The pair "1F" gives 1 * 16 + 15 = 31.
    out[i] = static_cast<std::uint8_t>((high * 16 + low) % 256);
  }
}

bool IsHexString(const char* text) {
  // An empty text passes, having no character to reject.
  for (; *text; ++text) {
    if (HexCharToValue(*text) == 255) return false;
  }
  return true;
}
