#include "dazedud/core/call_log.h"

#include <cstdio>
#include <cstring>

namespace dz {

std::string DescribeText(const char* text) {
  if (!text) return "NULL";
  std::string out = "\"";
  const void* end = std::memchr(text, '\0', 256);
  const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : 256;
  for (std::size_t i = 0; i < length; ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += static_cast<char>(ch);
    } else if (ch < 0x20 || ch >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", ch);
      out += escaped;
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out + "\"";
}

std::string DescribeWindow(plat::Hwnd hwnd) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hwnd)));
  return text;
}

CallLog& CallLog::Get() {
  static CallLog log;
  return log;
}

void CallLog::Add(std::string line) {
  std::lock_guard guard(mutex_);
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.push_back(std::move(line));
}

std::string CallLog::Text() const {
  std::lock_guard guard(mutex_);
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += '\n';
  }
  return text;
}

void CallLog::Clear() {
  std::lock_guard guard(mutex_);
  lines_.clear();
}

}  // namespace dz
