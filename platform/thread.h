// Threads and sleeping.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace plat {

// Starts `body` on a new thread. The returned handle can be waited on with
// WaitForObject and must be closed with CloseKernelHandle; closing it does
// not stop the thread. Returns nullptr when no thread could be started.
KernelHandle StartThread(std::function<void()> body);

// Suspends the calling thread (on the headless backend: on its clock).
void Sleep(std::uint32_t milliseconds);

}  // namespace plat
