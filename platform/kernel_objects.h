// Named kernel objects shared between processes (mutexes and events), and
// waiting on objects.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace plat {

// Creates (or opens, when it exists) the named mutex, not owned. Sets
// `alreadyExisted` when another holder had created it. Returns nullptr on
// failure.
KernelHandle CreateNamedMutex(const char* name, bool& alreadyExisted);

// True when `sddl` converts to a security descriptor; on failure
// LastError() tells why.
bool CheckSecurityDescriptor(const char* sddl);

// Creates the named event (auto-reset unless `manualReset`). `sddl` gives
// its access rights, nullptr the default ones. Returns nullptr on failure;
// LastError() tells why.
KernelHandle CreateNamedEvent(const char* name, const char* sddl, bool manualReset,
                              bool initialState);
// Opens an existing named event with full access, or returns nullptr.
KernelHandle OpenNamedEvent(const char* name);
bool SetEvent(KernelHandle event);
bool ResetEvent(KernelHandle event);

// Waits until the object (an event or a thread) is signalled. Returns
// WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED; `timeoutMs` may be INFINITE.
std::uint32_t WaitForObject(KernelHandle object, std::uint32_t timeoutMs);

bool CloseKernelHandle(KernelHandle handle);

// The calling thread's last error code (GetLastError).
std::uint32_t LastError();

}  // namespace plat
