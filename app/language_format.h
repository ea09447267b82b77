// Formatting of language texts that carry printf conversions (tray tips,
// bar captions, messages with a name or a number).
//
// A language file is data: a translated text may carry other conversions
// than its caller passes. FormatLanguageText checks the text's conversions
// against the arguments and, when they do not match, shows the text as it
// stands instead of formatting it.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace language_format {

enum class ArgumentKind { Integer, Text, Real };

template <typename T>
constexpr ArgumentKind KindOf() {
  using U = std::decay_t<T>;
  if constexpr (std::is_floating_point_v<U>) {
    return ArgumentKind::Real;
  } else if constexpr (std::is_integral_v<U>) {
    return ArgumentKind::Integer;
  } else {
    static_assert(std::is_same_v<U, const char*> || std::is_same_v<U, char*>,
                  "language texts take integers, reals and C strings");
    return ArgumentKind::Text;
  }
}

// True when the conversions of `format` take exactly arguments of these
// kinds, in this order, with no '*' width, no %n and lengths that fit them.
bool ConversionsMatch(std::string_view format, const std::vector<ArgumentKind>& kinds);

// Every integer is passed on as a long long ("%lld" after rewriting) so that
// a "%d" in the text and a 64-bit argument cannot disagree in size.
std::string RewriteIntegerLengths(std::string_view format);

}  // namespace language_format

template <typename... Args>
std::string FormatLanguageText(std::string_view text, const Args&... args) {
  using namespace language_format;
  if (!ConversionsMatch(text, {KindOf<Args>()...})) return std::string(text);
  const std::string format = RewriteIntegerLengths(text);
  [[maybe_unused]] auto widen = [](const auto& arg) {
    using U = std::decay_t<decltype(arg)>;
    if constexpr (std::is_integral_v<U>) {
      return static_cast<long long>(arg);
    } else {
      return arg;
    }
  };
  const int length = std::snprintf(nullptr, 0, format.c_str(), widen(args)...);
  if (length < 0) return std::string(text);
  std::string out(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), widen(args)...);
  out.resize(static_cast<std::size_t>(length));
  return out;
}
