// The driver library's entry points as the program calls them: one wrapper
// per slot of the entry table. A slot the library did not provide makes its
// wrapper log the fact once and return the failure value of that call.
#pragma once

#include "driver/api_types.h"
#include "platform/types.h"

#define QEWL_ENTRY(ret, name, params, args, fail) ret name params;
#include "driver/api_list.h"
#undef QEWL_ENTRY

// Back to the start of a process: a missing entry point is reported again
// at its next call.
void ResetUnboundEntryReports();
