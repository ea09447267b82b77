/*
 * Expands the entry list three times: once for a reported flag per entry, once for the forwarding
 * wrappers, and once for resetting the flags.
 */
#include "driver/api.h"

#include <atomic>

#include "app/debug_log.h"
#include "driver/shared_state.h"

namespace {

// Per entry point: its call without a slot was reported.
#define QEWL_ENTRY(ret, name, params, args, fail) std::atomic<bool> name##Reported{false};
#include "driver/api_list.h"
#undef QEWL_ENTRY

void ReportUnbound(std::atomic<bool>& reported, const char* name) {
  // exchange reports each entry at most once, even when calls race, until the flags are reset.
  if (!reported.exchange(true)) {
    DebugPrint("[QeUI] %s is not in the driver library, the call fails\n", name);
  }
}

}  // namespace

// A bound slot is called with the arguments as given. An unbound one is reported and returns the
// list's failure value.
#define QEWL_ENTRY(ret, name, params, args, fail)   \
  ret name params {                                 \
    if (auto slot = DAZEDUD.name) return slot args; \
    ReportUnbound(name##Reported, #name);           \
    return fail;                                    \
  }
#include "driver/api_list.h"
#undef QEWL_ENTRY

void ResetUnboundEntryReports() {
#define QEWL_ENTRY(ret, name, params, args, fail) name##Reported = false;
#include "driver/api_list.h"
#undef QEWL_ENTRY
}
