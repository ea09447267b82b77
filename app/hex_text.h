// Hexadecimal text helpers.
#pragma once

#include <cstddef>
#include <cstdint>

// 0..15 for '0'-'9', 'A'-'F', 'a'-'f'; 255 for any other character.
std::uint8_t HexCharToValue(char ch);

// out[i] = value of text[2i], text[2i+1] for i < count. The text must hold
// 2 * count characters; callers check it with IsHexString first.
void HexStringToBytes(const char* text, std::uint8_t* out, std::size_t count);

// True when every character is a hexadecimal digit (an empty text is).
bool IsHexString(const char* text);
