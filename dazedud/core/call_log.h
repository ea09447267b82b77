// The log of driver calls made into the library, one line per call with
// its arguments, e.g. QEWL_Initial("Qentra", 0x10008). Records passed by
// address print as "&" (NULL when absent), by value as "{...}"; texts are
// cut at 256 bytes, buffers for the library to fill print as "&"; windows
// print as their handle. Between the calls, the library notes what it
// found itself (Remark).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/types.h"

namespace dz {

std::string DescribeText(const char* text);
std::string DescribeWindow(plat::Hwnd hwnd);

// Texts given to the library print as texts; a char* is a buffer the
// library fills, not read before it is filled.
template <typename T>
std::string DescribeArgument(const T& value) {
  if constexpr (std::is_same_v<T, const char*>) {
    return DescribeText(value);
  } else if constexpr (std::is_same_v<T, plat::Hwnd>) {
    return DescribeWindow(value);
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? "&" : "NULL";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::to_string(value);
  } else {
    return "{...}";
  }
}

class CallLog {
 public:
  static CallLog& Get();

  template <typename... Args>
  void Note(const char* name, const Args&... args) {
    std::string line = name;
    line += '(';
    std::size_t index = 0;
    ((line += index++ ? ", " : "", line += DescribeArgument(args)), ...);
    line += ')';
    Add(std::move(line));
  }

  // A line of the library's own that is no call, such as a damaged store
  // file it found; it begins with "DaZEDUD: ".
  void Remark(const std::string& text) { Add("DaZEDUD: " + text); }

  std::string Text() const;
  void Clear();

  // The oldest lines go once the log holds this many.
  static constexpr std::size_t kMaxLines = 20000;

 private:
  void Add(std::string line);

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace dz
