/*
 * Formats and keeps the call log's lines. Texts are quoted and escaped, and windows are written as
 * hexadecimal handles. Note, Remark, Text and Clear share one ring of lines under the log's mutex.
 * A line that has a writer is turned into text only when Text reads it, from the words stored with
 * it; every other line is stored already written.
 */
#include "dazedud/core/call_log.h"

#include <cstring>

namespace dz {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

// Reads at most 256 bytes and stops at the first NUL. A quote or backslash gets a backslash before
// it. A control byte or any byte of 0x7F and above becomes \xHH; byte 0x0A, for example, prints as
// \x0A. A null text prints NULL without quotes.
void AppendText(std::string& line, const char* text) {
  if (!text) {
    line += "NULL";
    return;
  }
  line += '"';
  const void* end = std::memchr(text, '\0', 256);
  const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : 256;
  for (std::size_t i = 0; i < length; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch == '"' || ch == '\\') {
      line += '\\';
      line += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7F) {
      const char escaped[] = {'\\', 'x', kHexDigits[ch >> 4], kHexDigits[ch & 0xF]};
      line.append(escaped, sizeof escaped);
    } else {
      line += static_cast<char>(ch);
    }
  }
  line += '"';
}

// to_chars in base 16 writes lowercase digits. A 64-bit handle needs at most 2 + 16 = 18 of the
// kShortArgumentSize characters.
char* PutWindow(char* to, plat::Hwnd hwnd) {
  const auto value = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hwnd));
  to[0] = '0';
  to[1] = 'x';
  return std::to_chars(to + 2, to + kShortArgumentSize, value, 16).ptr;
}

void CallLog::Remark(const std::string& text) {
  std::lock_guard guard(mutex_);
  std::string& line = NextTextLine();
  line += "DaZEDUD: ";
  line += text;
}

CallLog::Line& CallLog::NextLine() {
  if (lines_.size() < kMaxLines) return lines_.emplace_back();
  Line& line = lines_[oldest_];
  oldest_ = (oldest_ + 1) % kMaxLines;
  return line;
}

std::string& CallLog::NextTextLine() {
  Line& line = NextLine();
  // A null writer is what marks the line for Text as already written; clear() keeps the string's
  // buffer for reuse.
  line.put = nullptr;
  line.text.clear();
  return line.text;
}

std::string CallLog::Text() const {
  std::lock_guard guard(mutex_);
  std::string text;
  // Room for four short arguments, each with its ", " separator and up to kShortArgumentSize
  // characters.
  char arguments[kMaxShortArguments * (2 + kShortArgumentSize)];
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // (oldest_ + i) % size gives the right order in both states: while the ring is filling oldest_
    // is 0, and once it is full it names the oldest slot.
    const Line& line = lines_[(oldest_ + i) % lines_.size()];
    if (line.put) {
      text += line.name;
      text += '(';
      text.append(arguments, line.put(arguments, line.words));
      text += ')';
    } else {
      text += line.text;
    }
    text += '\n';
  }
  return text;
}

void CallLog::Clear() {
  std::lock_guard guard(mutex_);
  // oldest_ must go back to 0, because NextLine appends again and assumes the ring starts at index
  // 0.
  lines_.clear();
  oldest_ = 0;
}

}  // namespace dz
