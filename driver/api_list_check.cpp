// Compile-time checks of the entry-point list: exactly 205 entries, each
// name distinct and spelled with the library's prefix, every argument list
// naming its own parameters in order, and every failure value fitting its
// entry's result type. Nothing here is called at run time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "driver/api_types.h"

namespace api_list_check {

consteval auto EntryNames() {
  return std::to_array<std::string_view>({
#define QEWL_ENTRY(ReturnType, Name, Params, Args, FailureValue) #Name,
#include "driver/api_list.h"
#undef QEWL_ENTRY
  });
}

static_assert(EntryNames().size() == 205, "the driver library has 205 entry points");

consteval bool NamesAreDistinct() {
  constexpr auto kNames = EntryNames();
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    for (std::size_t j = i + 1; j < kNames.size(); ++j) {
      if (kNames[i] == kNames[j]) return false;
    }
  }
  return true;
}
static_assert(NamesAreDistinct(), "an entry point is listed twice");

consteval bool NamesHavePrefix() {
  for (std::string_view name : EntryNames()) {
    if (name.size() <= 5 || name.substr(0, 5) != "QEWL_") return false;
  }
  return true;
}
static_assert(NamesHavePrefix(), "an entry point name lacks the QEWL_ prefix");

// True when a failure value (produced by `make`) suits the result type:
// void() for a void entry point, otherwise an integer that the result type
// holds without change.
template <typename Result, typename Make>
consteval bool FailureFits(Make make) {
  using Value = decltype(make());
  if constexpr (std::is_void_v<Result> || std::is_void_v<Value>) {
    return std::is_void_v<Result> && std::is_void_v<Value>;
  } else if constexpr (std::is_integral_v<Result> && std::is_integral_v<Value>) {
    return std::in_range<Result>(make());
  } else {
    return false;
  }
}

// The text between the outer parentheses of a stringized list.
consteval std::string_view Inner(std::string_view list) {
  return list.substr(1, list.size() - 2);
}

consteval std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

consteval bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// True when the argument list names each parameter of the parameter list,
// in the same order, and nothing else. This catches two parameters of the
// same type forwarded in swapped order, which the forwarding definition
// below cannot.
consteval bool ArgsRepeatParams(std::string_view params, std::string_view args) {
  params = Inner(params);
  args = Inner(args);
  while (true) {
    const std::size_t paramEnd = params.find(',');
    const std::size_t argEnd = args.find(',');
    const std::string_view param = Trim(params.substr(0, paramEnd));
    const std::string_view arg = Trim(args.substr(0, argEnd));
    std::size_t nameStart = param.size();
    while (nameStart > 0 && IsNameChar(param[nameStart - 1])) --nameStart;
    if (param.substr(nameStart) != arg) return false;
    if ((paramEnd == std::string_view::npos) != (argEnd == std::string_view::npos)) return false;
    if (paramEnd == std::string_view::npos) return true;
    params.remove_prefix(paramEnd + 1);
    args.remove_prefix(argEnd + 1);
  }
}

consteval bool ArgsCheckCases() {
  struct Case {
    std::string_view params;
    std::string_view args;
    bool repeat;
  };
  constexpr Case kCases[] = {
      {"()", "()", true},
      {"(const char* pA, plat::Hwnd h)", "(pA, h)", true},
      {"(std::int32_t a, std::int32_t b)", "(b, a)", false},
      {"(std::int32_t a, std::int32_t b)", "(a)", false},
      {"(std::int32_t a)", "(a, b)", false},
      {"(std::int32_t a)", "()", false},
      {"(std::int32_t ab)", "(b)", false},
  };
  for (const Case& c : kCases) {
    if (ArgsRepeatParams(c.params, c.args) != c.repeat) return false;
  }
  return true;
}
static_assert(ArgsCheckCases());

// A forwarding definition per entry, as a call through a bound slot is
// written: it compiles only when every argument is a parameter of a fitting
// type and the call yields the result type.
#define QEWL_ENTRY(ReturnType, Name, Params, Args, FailureValue)                  \
  inline ReturnType(*slot_##Name) Params = nullptr;                               \
  [[maybe_unused]] inline ReturnType forward_##Name Params { return slot_##Name Args; } \
  static_assert(FailureFits<ReturnType>([] { return FailureValue; }),             \
                #Name ": failure value does not fit the result type");              \
  static_assert(ArgsRepeatParams(#Params, #Args),                                 \
                #Name ": arguments do not repeat the parameters in order");
#include "driver/api_list.h"
#undef QEWL_ENTRY

}  // namespace api_list_check
