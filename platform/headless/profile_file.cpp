// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The private-profile rules this reader follows are listed in
// platform/profile_file.h.
#include "platform/profile_file.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/file_system.h"
#include "platform/profile_text.h"

namespace plat {
namespace {

// The code points of the ANSI code page (Windows-1252) at 0x80-0x9F; its
// other bytes stand for the code points of the same number.
constexpr char16_t kAnsiHighRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A character outside the code page becomes '?'. Windows gives a few
// hundred of them a look-alike instead (alpha becomes 'a'); the program's
// files hold none of them.
char ToAnsi(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  const auto* found = std::find(std::begin(kAnsiHighRow), std::end(kAnsiHighRow), unit);
  if (found == std::end(kAnsiHighRow)) return '?';
  return static_cast<char>(0x80 + (found - std::begin(kAnsiHighRow)));
}

// A file that starts with a UTF-16 byte-order mark, as ANSI text; any other
// file as it is (a UTF-8 mark is text like the rest).
std::string AnsiText(const std::string& content) {
  const bool little = content.starts_with("\xFF\xFE");
  const bool big = content.starts_with("\xFE\xFF");
  if (!little && !big) return content;
  std::string text;
  for (std::size_t at = 2; at + 1 < content.size(); at += 2) {
    const auto first = static_cast<unsigned char>(content[at]);
    const auto second = static_cast<unsigned char>(content[at + 1]);
    text += ToAnsi(static_cast<char16_t>(little ? second << 8 | first : first << 8 | second));
  }
  return text;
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

std::vector<std::string> GetProfileSectionLines(const char* section, const char* fileName) {
  std::vector<std::string> lines;
  const auto content = section ? ReadWholeFile(fileName) : std::nullopt;
  if (!content) return lines;
  const std::string text = AnsiText(*content);
  std::string_view rest = text;
  bool inSection = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = TrimProfileBlanks(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    const std::size_t close = line.find(']');
    if (line.front() == '[' && close != std::string_view::npos) {
      if (inSection) break;  // the first section of the name wins
      inSection = SameProfileName(TrimProfileBlanks(line.substr(1, close - 1)), section);
      continue;
    }
    if (inSection) lines.emplace_back(line);
  }
  return lines;
}

std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName) {
  return ProfileSection(section, fileName).GetString(key, defaultValue, out, size);
}

}  // namespace plat
