/*
 * Formats debug lines into a fixed buffer and sends them to the debugger output only while
 * g_nDebugMode is non-zero, and bounds texts held in fixed buffers.
 */
#include "app/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/debug_output.h"

std::atomic<std::int32_t> g_nDebugMode{0};

int DebugPrint(const char* format, ...) {
  char line[kDebugLineSize];
  va_list args;
  va_start(args, format);
  // Formatting runs even with the log off, so the returned length is the same either way.
  const int length = std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (length < 0) return 0;
  if (DebugLogOn()) plat::OutputDebugText(line);
  // vsnprintf returns the uncut length; a 600-character line returns 511, what the buffer kept.
  return length < static_cast<int>(sizeof line) ? length : static_cast<int>(sizeof line) - 1;
}

DebugLogScope::DebugLogScope(const char* name) : name_(name) {
  DebugPrint("[QeUI] --> %s\n", name_);
}

DebugLogScope::~DebugLogScope() { DebugPrint("[QeUI] <-- %s\n", name_); }

bool DebugLogOn() { return g_nDebugMode.load(std::memory_order_relaxed) != 0; }

std::string_view BoundedText(const char* text, std::size_t capacity) {
  if (!text) return {};
  const void* end = std::memchr(text, '\0', capacity);
  return {text, end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : capacity};
}

void ResetDebugLog() { g_nDebugMode = 0; }
