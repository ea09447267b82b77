/*
 * Reads one section of a private-profile file into a map and answers key lookups from it, and
 * holds the shared text helpers: blank trimming, case-blind name comparison and lower-case keys.
 * The constructor reads the section's lines once through GetProfileSectionLines, trims each, skips
 * comments and lines without '=', and keeps one value per key. GetString then copies either that
 * value or the default into the caller's buffer.
 */
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/profile_file.h"
#include "platform/profile_text.h"

namespace plat {
namespace {

// The '\0' test is needed because strchr also finds the string's terminator, so '\0' would
// otherwise count as a blank.
bool IsBlank(char ch) { return ch != '\0' && std::strchr(" \t\n\v\f\r\x1A", ch) != nullptr; }

char LowerAscii(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

// Only a matching pair is removed: "\"x\"" gives x, while "\"x'" and a lone "\"" stay as they are.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value.remove_prefix(1);
    value.remove_suffix(1);
  }
  return value;
}

}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameProfileName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

std::string ProfileNameKey(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
  return key;
}

ProfileSection::ProfileSection(const char* section, const char* fileName) {
  if (!section) return;
  for (const std::string& entry : GetProfileSectionLines(section, fileName)) {
    const std::string_view line = TrimProfileBlanks(entry);
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == ';' || equals == std::string_view::npos) continue;
    // try_emplace keeps the first line of a key, so later duplicates are ignored. The value is
    // trimmed before it is unquoted, so blanks inside the quotes stay.
    values_.try_emplace(ProfileNameKey(TrimProfileBlanks(line.substr(0, equals))),
                        Unquote(TrimProfileBlanks(line.substr(equals + 1))));
  }
}

std::size_t ProfileSection::GetString(const char* key, const char* defaultValue, char* out,
                                      std::size_t size) const {
  // A null or zero-size buffer gets nothing written, not even a terminator.
  if (!out || size == 0) return 0;
  std::string_view value = defaultValue ? defaultValue : "";
  const auto found = key ? values_.find(ProfileNameKey(key)) : values_.end();
  // A found value is used as stored. Only the default loses its trailing spaces, and only ' ' is
  // removed, not the other blanks.
  if (found != values_.end()) {
    value = found->second;
  } else {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  }
  // For example, value "abcdef" with size 4 copies "abc" and returns 3.
  const std::size_t copied = std::min(value.size(), size - 1);
  std::memcpy(out, value.data(), copied);
  out[copied] = '\0';
  return copied;
}

}  // namespace plat
