// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/machine.h"

#include "platform/headless/kernel.h"
#include "platform/headless/window_tree.h"

namespace headless {

Machine& Machine::Get() {
  static Machine machine;
  return machine;
}

void Machine::Reset() {
  Machine fresh;
  fileRoot = fresh.fileRoot;
  modulePath = fresh.modulePath;
  processArguments.clear();
  currentDirectory = fresh.currentDirectory;
  desktop = fresh.desktop;
  languageId = fresh.languageId;
  idleHook = nullptr;
  dispatched.clear();
  programsRun.clear();
  trayIcons.clear();
  trayIconsShown.clear();
  services.clear();
  consoleSession = fresh.consoleSession;
  sessionNotices.clear();
  adapterAddress = nullptr;
  ipx = fresh.ipx;
  domainControllers.clear();
  std::lock_guard guard(debugMutex);
  debugLines.clear();
}

void NoteDispatched(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().dispatched.push_back({hwnd, msg, wParam, lParam});
}

bool RunIdleHook() {
  std::function<bool()> hook;
  {
    auto lock = Kernel::Get().Acquire();
    hook = Machine::Get().idleHook;
  }
  return hook && hook();
}

}  // namespace headless
