// Names of stored things (profiles, registry values) compare without regard
// to the case of ASCII letters; other bytes compare as they are.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace dz {

constexpr char FoldCase(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(x) == FoldCase(y);
         });
}

constexpr bool NameLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

}  // namespace dz
