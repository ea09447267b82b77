#include "agent/renew_ip_thread.h"

#include "app/debug_log.h"
#include "driver/api.h"
#include "platform/kernel_objects.h"
#include "platform/thread.h"

void StartRenewIPAddrThread() {
  const plat::KernelHandle thread = plat::StartThread([] {
    DebugPrint("[QeUI] --> RenewIPAddrThread\n");
    DebugPrint("[QeUI] call QEWL_RenewIPAddr()\n");
    QEWL_RenewIPAddr();
    DebugPrint("[QeUI] <-- RenewIPAddrThread\n");
  });
  if (thread) plat::CloseKernelHandle(thread);
}
