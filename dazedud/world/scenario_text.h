// The scenario file's syntax: sections in brackets, which may repeat (one
// [network] per network), and "key = value" lines.
//
//   # A comment line (also ';').
//   [network]
//   ssid = "Caf\xC3\xA9 Lounge"   # quoted: exact bytes, escapes \" \\ \xHH
//   channel = 6                  # unquoted: up to " #", blanks trimmed
//
// The reader takes a byte span and checks every step against its end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct ScenarioEntry {
  std::string key;
  std::string value;
  int line = 0;
};

struct ScenarioSection {
  std::string name;
  int line = 0;
  std::vector<ScenarioEntry> entries;
};

// Splits the text into sections. On failure returns false with `error`
// naming the line, e.g. "line 4: missing '='". Values before the first
// section line are an error, or, when `implicitSection` is given, belong to
// a section of that name (at line 1).
bool ReadScenarioText(std::string_view text, std::vector<ScenarioSection>& sections,
                      std::string& error, const char* implicitSection = nullptr);

}  // namespace dz
