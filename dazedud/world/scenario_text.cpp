/*
 * Parses the scenario file's line-based text into sections, each holding its key/value entries.
 * ReadScenarioText walks the input one newline-ended line at a time, trimming blanks and skipping
 * blank and comment lines. A bracket line opens a new section, and every other line becomes an
 * entry of the last section opened. Quoted values go through ReadQuoted, which undoes escapes and
 * allows only a comment after the closing quote; unquoted values end at a " #" comment. The first
 * malformed line stops the parse with an error that names its line number.
 */
#include "dazedud/world/scenario_text.h"

namespace dz {
namespace {

// Only space, tab and carriage return count as blank, so CRLF line endings lose their '\r' here.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Returns -1 for a non-hex character, so the caller can test both digits of an escape in one
// check.
int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// A quoted value: the bytes between the quotes with their escapes undone;
// only a comment may follow the closing quote.
bool ReadQuoted(std::string_view text, std::string& value, std::string& problem) {
  value.clear();
  // Starts at 1 to skip the opening quote, which the caller has already seen; each read checks i
  // against the end first.
  std::size_t i = 1;
  for (;;) {
    if (i >= text.size()) {
      problem = "the quote is not closed";
      return false;
    }
    const char ch = text[i++];
    if (ch == '"') break;
    if (ch != '\\') {
      value += ch;
      continue;
    }
    if (i >= text.size()) {
      problem = "an escape at the end of the line";
      return false;
    }
    const char escaped = text[i++];
    if (escaped == '"' || escaped == '\\') {
      value += escaped;
    } else if (escaped == 'x') {
      // Each digit is bounds-checked separately, so "\x4" at the end of the line fails instead of
      // reading past it.
      const int high = i < text.size() ? HexDigit(text[i]) : -1;
      const int low = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
      if (high < 0 || low < 0) {
        problem = "\\x needs two hexadecimal digits";
        return false;
      }
      // For example, "\xC3" gives 12*16+3 = 195 as one byte.
      value += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      problem = std::string("unknown escape \\") + escaped;
      return false;
    }
  }
  const std::string_view rest = Trim(text.substr(i));
  // Blanks may come before a trailing comment, which starts with '#' or ';'.
  if (!rest.empty() && rest.front() != '#' && rest.front() != ';') {
    problem = "text after the closing quote";
    return false;
  }
  return true;
}

}  // namespace

bool ReadScenarioText(std::string_view text, std::vector<ScenarioSection>& sections,
                      std::string& error, const char* implicitSection) {
  sections.clear();
  // The implicit section goes first so that entries before any bracket line land in it instead of
  // failing.
  if (implicitSection) sections.push_back({implicitSection, 1, {}});
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline still gets parsed; the loop then ends because text becomes
    // empty.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    const auto fail = [&](const std::string& problem) {
      error = "line " + std::to_string(lineNumber) + ": " + problem;
      return false;
    };
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) return fail("missing ']'");
      // Anything after ']' is ignored and the name is trimmed; an empty name is accepted.
      sections.push_back({std::string(Trim(line.substr(1, close - 1))), lineNumber, {}});
      continue;
    }
    if (sections.empty()) return fail("a value before the first [section]");
    // The split is at the first '=', so a value may itself contain '='.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("missing '='");
    ScenarioEntry entry{std::string(Trim(line.substr(0, equals))), {}, lineNumber};
    if (entry.key.empty()) return fail("a value without a key");
    std::string_view value = Trim(line.substr(equals + 1));
    if (!value.empty() && value.front() == '"') {
      std::string problem;
      if (!ReadQuoted(value, entry.value, problem)) return fail(problem);
    } else {
      // Only a '#' that follows a space starts a comment, so "a#b" keeps its '#'; ';' never ends
      // an unquoted value.
      const std::size_t comment = value.find(" #");
      entry.value = std::string(Trim(value.substr(0, comment)));
    }
    sections.back().entries.push_back(std::move(entry));
  }
  return true;
}

}  // namespace dz
