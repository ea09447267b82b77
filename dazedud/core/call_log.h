// The log of driver calls made into the library, one line per call with
// its arguments, e.g. QEWL_Initial("Qentra", 0x10008). Records passed by
// address print as "&" (NULL when absent), by value as "{...}"; texts are
// cut at 256 bytes, buffers for the library to fill print as "&"; windows
// print as their handle. Between the calls, the library notes what it
// found itself (Remark).
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/types.h"

namespace dz {

void AppendText(std::string& line, const char* text);
// Writes a window's handle ("0x1a2b") at `to`; returns its end.
char* PutWindow(char* to, plat::Hwnd hwnd);

inline char* PutSeparator(char* to) {
  to[0] = ',';
  to[1] = ' ';
  return to + 2;
}

// Arguments other than texts and floating-point numbers print in at most
// this many characters.
inline constexpr std::size_t kShortArgumentSize = 24;

template <typename T>
inline constexpr bool kIsShortArgument =
    !std::is_same_v<T, const char*> && !std::is_floating_point_v<T>;

// Writes a short argument at `to`; returns its end.
template <typename T>
char* PutShortArgument(char* to, const T& value) {
  static_assert(kIsShortArgument<T>);
  if constexpr (std::is_same_v<T, plat::Hwnd>) {
    return PutWindow(to, value);
  } else if constexpr (std::is_pointer_v<T>) {
    if (value) {
      *to = '&';
      return to + 1;
    }
    std::memcpy(to, "NULL", 4);
    return to + 4;
  } else if constexpr (std::is_same_v<T, bool>) {
    *to = value ? '1' : '0';
    return to + 1;
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_chars(to, to + kShortArgumentSize, value).ptr;
  } else {
    std::memcpy(to, "{...}", 5);
    return to + 5;
  }
}

// Texts given to the library print as texts; a char* is a buffer the
// library fills, not read before it is filled.
template <typename T>
void AppendArgument(std::string& line, const T& value) {
  if constexpr (std::is_same_v<T, const char*>) {
    AppendText(line, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    line += std::to_string(value);
  } else {
    char text[kShortArgumentSize];
    line.append(text, PutShortArgument(text, value));
  }
}

// Every entry point notes its call here, so a line costs little: it is
// written in place into a ring of lines whose buffers are kept, and once
// the ring is full each new line replaces the oldest one.
class CallLog {
 public:
  static CallLog& Get() {
    static CallLog log;
    return log;
  }

  template <typename... Args>
  void Note(std::string_view name, const Args&... args) {
    constexpr std::size_t kNameRoom = 64;
    if constexpr ((kIsShortArgument<Args> && ...)) {
      // Most calls pass only numbers, handles and addresses: their line is
      // made on the stack and copied once into the ring.
      if (name.size() <= kNameRoom) {
        char text[kNameRoom + 2 + sizeof...(Args) * (2 + kShortArgumentSize)];
        char* end = std::copy(name.begin(), name.end(), text);
        *end++ = '(';
        [[maybe_unused]] const char* const start = end;
        ((end = end == start ? end : PutSeparator(end), end = PutShortArgument(end, args)), ...);
        *end++ = ')';
        std::lock_guard guard(mutex_);
        NextLine().assign(text, end);
        return;
      }
    }
    std::lock_guard guard(mutex_);
    std::string& line = NextLine();
    line += name;
    line += '(';
    [[maybe_unused]] bool first = true;
    ((line += first ? "" : ", ", AppendArgument(line, args), first = false), ...);
    line += ')';
  }

  // A line of the library's own that is no call, such as a damaged store
  // file it found; it begins with "DaZEDUD: ".
  void Remark(const std::string& text);

  std::string Text() const;
  void Clear();

  // The log keeps the newest this many lines.
  static constexpr std::size_t kMaxLines = 20000;

 private:
  // An empty line at the end of the log: a new one while the ring fills,
  // then the oldest one's, its buffer kept. Called under the mutex.
  std::string& NextLine();

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  // Where the oldest line is once the ring is full.
  std::size_t oldest_ = 0;
};

}  // namespace dz
