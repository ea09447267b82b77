// Identity, password and domain texts as the profile record holds them: in
// fields of 128 bytes, zero-filled after the text.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "app/debug_log.h"

// Zeroes `field` and copies as much of `text` as fits with its terminator.
template <std::size_t N>
void CopyCredential(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

// The text of a zero-terminated buffer of `capacity` bytes.
inline std::string CredentialText(const char* buffer, std::size_t capacity) {
  return std::string(BoundedText(buffer, capacity));
}
