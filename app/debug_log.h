// The debug log: printf-style lines to the debugger output while the
// settings key DebugMode is non-zero.
//
// Every line is formatted into a 512-byte buffer and cut there. Texts that
// come from the driver library, from files or from fixed-size buffers are
// printed with "%.*s" and a length from BoundedText, never with a bare "%s".
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::size_t kDebugLineSize = 512;

// The log's switch, the settings key DebugMode: lines reach the debugger
// output while it is non-zero. Every thread that logs reads it; the agent
// reads the key again every 8 seconds. The shared state of the driver
// binding names it DAZEDUD.nDebugMode.
extern std::atomic<std::int32_t> g_nDebugMode;

// Returns the number of characters formatted (at most 511).
int DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether printed lines reach the debugger output now. Callers that log a
// line per network or record check it first, so that a silent log costs
// nothing.
bool DebugLogOn();

// A handler's pair of lines: "[QeUI] --> name" when it is made and
// "[QeUI] <-- name" when it goes out of scope, on whichever path the handler
// leaves. Made first in the handler, its exit line comes last.
class DebugLogScope {
 public:
  explicit DebugLogScope(const char* name);
  ~DebugLogScope();
  DebugLogScope(const DebugLogScope&) = delete;
  DebugLogScope& operator=(const DebugLogScope&) = delete;

 private:
  const char* name_;
};

// The text in a buffer of `capacity` bytes: up to its terminator, or the
// whole buffer when it has none.
std::string_view BoundedText(const char* text, std::size_t capacity);

// The length argument for "%.*s".
inline int PrintLength(std::string_view text) {
  return text.size() < kDebugLineSize ? static_cast<int>(text.size())
                                      : static_cast<int>(kDebugLineSize);
}

// Back to the start of a process: the log is silent.
void ResetDebugLog();
