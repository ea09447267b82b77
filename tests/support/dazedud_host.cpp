/*
 * Adapts the headless platform to the library's host table: each function ignores its leading
 * context argument and forwards to plat or the headless kernel, and HeadlessDazedudHost packs them
 * in table order.
 */
#include "tests/support/dazedud_host.h"

#include "platform/headless/kernel.h"
#include "platform/kernel_objects.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace qe::test {
namespace {

int64_t Now(void*) {
  // The kernel lock is held while the virtual clock is read.
  auto lock = headless::Kernel::Get().Acquire();
  return headless::Kernel::Get().Now();
}

int32_t Post(void*, void* hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  // 1 when the message was posted, 0 otherwise.
  return plat::PostMessage(static_cast<plat::Hwnd>(hwnd), msg, wParam, lParam) ? 1 : 0;
}

void* StartThread(void*, void (*body)(void*), void* argument) {
  return plat::StartThread([body, argument] { body(argument); });
}

void JoinThread(void*, void* thread) {
  auto handle = static_cast<plat::KernelHandle>(thread);
  // Waits with no time limit, then closes the handle, so a thread can be joined only once.
  plat::WaitForObject(handle, INFINITE);
  plat::CloseKernelHandle(handle);
}

void* CreateEvent(void*) { return plat::CreateNamedEvent(nullptr, nullptr, false, false); }

void SetEvent(void*, void* event) { plat::SetEvent(static_cast<plat::KernelHandle>(event)); }

int32_t WaitEvent(void*, void* event, uint32_t timeoutMs) {
  // 1 only when the event was signalled; a timeout or any other wait result gives 0.
  return plat::WaitForObject(static_cast<plat::KernelHandle>(event), timeoutMs) == WAIT_OBJECT_0;
}

void CloseEvent(void*, void* event) {
  plat::CloseKernelHandle(static_cast<plat::KernelHandle>(event));
}

}  // namespace

QEDZ_HOST HeadlessDazedudHost() {
  // The first field is the table's own size and the second is null; the functions must follow the
  // order QEDZ_HOST declares.
  return {sizeof(QEDZ_HOST), nullptr,    Now,      Post,      StartThread,
          JoinThread,        CreateEvent, SetEvent, WaitEvent, CloseEvent};
}

}  // namespace qe::test
