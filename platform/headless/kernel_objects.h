// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Kernel objects of all simulated processes: one namespace of names, one
// handle table. Handles belong to the process that opened them and are
// closed when it ends.
#pragma once

#include "platform/headless/kernel.h"

namespace headless {

// Wraps a thread the kernel started into a waitable handle.
plat::KernelHandle NewThreadHandle(ThreadRecord* thread);

// Closes every handle of a process (under the kernel lock).
void CloseProcessHandles(int processId);
void ClearKernelObjects();

void SetLastErrorCode(std::uint32_t code);

}  // namespace headless
