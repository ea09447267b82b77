#include "ui/controls/bar_caption.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// At most this many width digits make a conversion ("%12d" is one,
// "%123d" is printed as it stands).
constexpr std::size_t kMaxWidthDigits = 2;

// The length of the integer conversion that starts at format[at] (a '%'),
// or 0 when there is none there.
std::size_t ConversionLength(std::string_view format, std::size_t at) {
  std::size_t i = at + 1;
  // No blank among the flags: "100% done" is text, not "% d".
  while (i < format.size() && format[i] != '\0' && std::strchr("-+0", format[i])) ++i;
  const std::size_t widthStart = i;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
  if (i - widthStart > kMaxWidthDigits) return 0;
  if (i >= format.size() || format[i] == '\0' || !std::strchr("diu", format[i])) return 0;
  return i + 1 - at;
}

std::string FormatNumber(std::string_view conversion, int position) {
  // The flags and width as written, then a conversion of our own for the
  // argument we pass.
  std::string format(conversion.substr(0, conversion.size() - 1));
  format += "lld";
  char buffer[64];
  const int length =
      std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<long long>(position));
  if (length < 0) return {};
  return std::string(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}

}  // namespace

std::string FormatBarCaption(std::string_view format, int position) {
  std::string out;
  bool formatted = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const std::size_t length = formatted ? 0 : ConversionLength(format, i);
    if (length == 0) {
      out += '%';
      continue;
    }
    out += FormatNumber(format.substr(i, length), position);
    formatted = true;
    i += length - 1;
  }
  return out;
}
