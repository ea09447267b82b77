// The log of driver calls made into the library, one line per call with
// its arguments, e.g. QEWL_Initial("Qentra", 0x10008). Records passed by
// address print as "&" (NULL when absent), by value as "{...}"; texts are
// cut at 256 bytes, buffers for the library to fill print as "&"; windows
// print as their handle. Between the calls, the library notes what it
// found itself (Remark).
#pragma once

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

// What a short argument prints from, as one word: a window's handle, whether
// an address is given, a number; nothing of a record passed by value.
template <typename T>
std::uint64_t ShortArgumentWord(const T& value) {
  static_assert(kIsShortArgument<T>);
  if constexpr (std::is_same_v<T, plat::Hwnd>) {
    return reinterpret_cast<std::uintptr_t>(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return value != nullptr;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::uint64_t>(value);
  } else {
    return 0;
  }
}

// Writes a short argument of type T, given as its word, at `to`; returns
// its end.
template <typename T>
char* PutShortArgument(char* to, std::uint64_t word) {
  if constexpr (std::is_same_v<T, plat::Hwnd>) {
    return PutWindow(to, reinterpret_cast<plat::Hwnd>(static_cast<std::uintptr_t>(word)));
  } else if constexpr (std::is_pointer_v<T>) {
    if (word) {
      *to = '&';
      return to + 1;
    }
    std::memcpy(to, "NULL", 4);
    return to + 4;
  } else if constexpr (std::is_same_v<T, bool>) {
    *to = word ? '1' : '0';
    return to + 1;
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_chars(to, to + kShortArgumentSize, static_cast<T>(word)).ptr;
  } else {
    std::memcpy(to, "{...}", 5);
    return to + 5;
  }
}

// Writes the short arguments of types Args, given as their words, at `to`
// with separators between them; returns their end.
template <typename... Args>
char* PutShortArguments(char* to, [[maybe_unused]] const std::uint64_t* words) {
  [[maybe_unused]] std::size_t i = 0;
  ((to = i == 0 ? to : PutSeparator(to), to = PutShortArgument<Args>(to, words[i]), ++i), ...);
  return to;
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
    line.append(text, PutShortArgument<T>(text, ShortArgumentWord(value)));
  }
}

// The name of a noted call: a literal, so that the log can keep it by
// address.
class CallName {
 public:
  template <std::size_t N>
  consteval CallName(const char (&name)[N]) : name_(name, N - 1) {}
  std::string_view view() const { return name_; }

 private:
  std::string_view name_;
};

// Every entry point notes its call here, so a line costs little: a call
// whose arguments are all short (numbers, handles, addresses) keeps only its
// name and the arguments' words, and its line is written when the log is
// read; other lines are written at once. They go into a ring whose buffers
// are kept, and once the ring is full each new line replaces the oldest one.
class CallLog {
 public:
  static CallLog& Get() {
    static CallLog log;
    return log;
  }

  template <typename... Args>
  void Note(CallName name, const Args&... args) {
    if constexpr ((kIsShortArgument<Args> && ...) && sizeof...(Args) <= kMaxShortArguments) {
      std::lock_guard guard(mutex_);
      Line& line = NextLine();
      line.name = name.view();
      line.put = &PutShortArguments<Args...>;
      [[maybe_unused]] std::uint64_t* word = line.words;
      ((*word++ = ShortArgumentWord(args)), ...);
    } else {
      std::lock_guard guard(mutex_);
      std::string& text = NextTextLine();
      text += name.view();
      text += '(';
      [[maybe_unused]] bool first = true;
      ((text += first ? "" : ", ", AppendArgument(text, args), first = false), ...);
      text += ')';
    }
  }

  // A line of the library's own that is no call, such as a damaged store
  // file it found; it begins with "DaZEDUD: ".
  void Remark(const std::string& text);

  std::string Text() const;
  void Clear();

  // The log keeps the newest this many lines.
  static constexpr std::size_t kMaxLines = 20000;

 private:
  static constexpr std::size_t kMaxShortArguments = 4;

  // A call's name with its arguments' words and the writer of their text,
  // or (without a writer) a line written at once.
  struct Line {
    std::string_view name;
    char* (*put)(char* to, const std::uint64_t* words) = nullptr;
    std::uint64_t words[kMaxShortArguments];
    std::string text;
  };

  // The line after the newest: a new one while the ring fills, then the
  // oldest one, its text's buffer kept. Called under the mutex.
  Line& NextLine();
  // The same, made empty for a line written at once.
  std::string& NextTextLine();

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  // Where the oldest line is once the ring is full.
  std::size_t oldest_ = 0;
};

}  // namespace dz
