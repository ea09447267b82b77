// The library's exported entry points, declared from the one declaration
// list, so that a definition whose prototype drifts from it fails to
// compile. Every definition notes its call in the call log.
#pragma once

#include <tuple>

#include "dazedud/core/call_log.h"
#include "driver/api_types.h"

#if defined(_WIN32)
#define QE_EXPORT __declspec(dllexport)
#else
#define QE_EXPORT __attribute__((visibility("default")))
#endif

#define QEWL_ENTRY(ret, name, params, args, fail) extern "C" QE_EXPORT ret name params;
#include "driver/api_list.h"
#undef QEWL_ENTRY

namespace dz {

// Notes a call with its arguments, given as a tuple.
template <typename... Args>
void NoteCall(CallName name, const std::tuple<Args...>& args) {
  std::apply([name](const auto&... each) { CallLog::Get().Note(name, each...); }, args);
}

}  // namespace dz

// The first line of every entry point: notes the call with its arguments.
#define DZ_NOTE(name, args) ::dz::NoteCall(#name, std::forward_as_tuple args)
