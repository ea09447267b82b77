/*
 * Keeps one instance's window reachable from later starts: the running instance creates a named
 * event and a thread that waits on it, turning each signal into a WM_COMMAND posted to the agent
 * window. A second start only opens and sets that event. The waiter loops until
 * g_bShowUIWaiterExit is set, then closes the shared event handle itself.
 */
#include "app/single_instance.h"

#include "app/debug_log.h"
#include "platform/kernel_objects.h"
#include "platform/thread.h"
#include "platform/window.h"

plat::KernelHandle hShowUIEvent = nullptr;
std::atomic<bool> g_bShowUIWaiterExit{false};

namespace {

void ShowUIWaiter(int launchCommand) {
  while (!g_bShowUIWaiterExit.load()) {
    const std::uint32_t result = plat::WaitForObject(hShowUIEvent, INFINITE);
    if (result != WAIT_OBJECT_0) {
      DebugPrint("[QeUI] WaitForSingleObject() return %d\n", static_cast<int>(result));
    } else {
      const plat::Hwnd agent = plat::FindWindowByTitle(kAgentWindowTitle);
      if (!agent) DebugPrint("[QeUI] FindWindow \"Qentra Utility\" failed!\n");
      if (!plat::PostMessage(agent, WM_COMMAND, static_cast<plat::WParam>(launchCommand), 0)) {
        DebugPrint("[QeUI] PostMessage ID_TRAY_LAUNCH failed!, GetLastError() = %d\n",
                   static_cast<int>(plat::LastError()));
      }
    }
    // Cleared after every wake, even a failed wait, before the exit flag is checked again.
    plat::ResetEvent(hShowUIEvent);
  }
  plat::CloseKernelHandle(hShowUIEvent);
}

}  // namespace

void StartShowUIWaiter(int launchCommand) {
  const char* sddl = kShowUIEventSddl;
  if (!plat::CheckSecurityDescriptor(sddl)) {
    DebugPrint(
        "[QeUI] ConvertStringSecurityDescriptorToSecurityDescriptor() return FALSE, error code = "
        "%d\n",
        static_cast<int>(plat::LastError()));
    // A descriptor that fails the check is dropped, so the event is still created, with a null
    // descriptor.
    sddl = nullptr;
  }
  hShowUIEvent = plat::CreateNamedEvent(kShowUIEventName, sddl, false, false);
  if (!hShowUIEvent) {
    DebugPrint("[QeUI] CreateEvent \"ShowUIEvent\" fail\n");
    return;
  }
  if (plat::KernelHandle thread =
          plat::StartThread([launchCommand] { ShowUIWaiter(launchCommand); })) {
    // Only the handle is closed; the waiter is ended through g_bShowUIWaiterExit.
    plat::CloseKernelHandle(thread);
  }
}

void SignalRunningInstance() {
  // Does nothing when no running instance has created the event.
  if (plat::KernelHandle event = plat::OpenNamedEvent(kShowUIEventName)) {
    plat::SetEvent(event);
    plat::CloseKernelHandle(event);
  }
}

void ResetSingleInstance() {
  hShowUIEvent = nullptr;
  g_bShowUIWaiterExit = false;
}
