// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The private-profile rules this reader follows are listed in
// platform/profile_file.h.
#include "platform/profile_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/file_system.h"

namespace plat {
namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value.remove_prefix(1);
    value.remove_suffix(1);
  }
  return value;
}

std::optional<std::string> FindValue(const std::string& content, std::string_view section,
                                     std::string_view key) {
  std::string_view rest(content);
  if (rest.rfind("\xEF\xBB\xBF", 0) == 0) rest.remove_prefix(3);
  bool inSection = false;
  bool sectionSeen = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (inSection) return std::nullopt;  // the first section of the name wins
      line.remove_prefix(1);
      const std::size_t close = line.find(']');
      inSection = !sectionSeen && SameName(Trim(line.substr(0, close)), section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find('=');
    const std::string_view name = Trim(line.substr(0, equals));
    if (!SameName(name, key)) continue;
    if (equals == std::string_view::npos) return std::string();
    return std::string(Unquote(Trim(line.substr(equals + 1))));
  }
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const char* fileName) {
  const auto host = headless::HostPath(fileName ? fileName : "");
  if (host.empty()) return std::nullopt;
  std::ifstream file(host, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  std::string content(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  file.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<std::size_t>(file.gcount()));
  return content;
}

}  // namespace

std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName) {
  if (!out || size == 0) return 0;
  std::optional<std::string> value;
  if (section && key) {
    if (auto content = ReadWholeFile(fileName)) value = FindValue(*content, section, key);
  }
  if (!value) {
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
    value = std::string(fallback);
  }
  const std::size_t copied = std::min(value->size(), size - 1);
  std::memcpy(out, value->data(), copied);
  out[copied] = '\0';
  return copied;
}

}  // namespace plat
