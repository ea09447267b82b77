/*
 * Starts a thread that logs and calls QEWL_RenewIPAddr; its handle is closed at once, so nothing
 * waits for the renewal.
 */
#include "agent/renew_ip_thread.h"

#include "app/debug_log.h"
#include "driver/api.h"
#include "platform/kernel_objects.h"
#include "platform/thread.h"

void StartRenewIPAddrThread() {
  const plat::KernelHandle thread = plat::StartThread([] {
    const DebugLogScope scope("RenewIPAddrThread");
    DebugPrint("[QeUI] call QEWL_RenewIPAddr()\n");
    QEWL_RenewIPAddr();
  });
  if (thread) plat::CloseKernelHandle(thread);
}
