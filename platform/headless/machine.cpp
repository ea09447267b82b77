// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/machine.h"

#include <algorithm>

#include "platform/headless/kernel.h"
#include "platform/headless/window_tree.h"

namespace headless {

// One instance for the whole process, built on first use.
Machine& Machine::Get() {
  static Machine machine;
  return machine;
}

// Machine holds a std::mutex, so it cannot be assigned whole. Instead, defaults are copied member
// by member from a freshly built instance. `echoDebug` is left as it was.
void Machine::Reset() {
  Machine fresh;
  fileRoot = fresh.fileRoot;
  modulePath = fresh.modulePath;
  processArguments.clear();
  currentDirectory = fresh.currentDirectory;
  desktop = fresh.desktop;
  cursor = fresh.cursor;
  languageId = fresh.languageId;
  computerName = fresh.computerName;
  environment.clear();
  idleHook = nullptr;
  dispatched.clear();
  handlerException = nullptr;
  keysDown.clear();
  programsRun.clear();
  trayIcons.clear();
  trayIconsShown.clear();
  services.clear();
  consoleSession = fresh.consoleSession;
  sessionNotices.clear();
  adapterAddress = nullptr;
  ipx = fresh.ipx;
  domainControllers.clear();
  // Debug lines are cleared under their own lock, as for every other writer of them.
  std::lock_guard guard(debugMutex);
  debugLines.clear();
}

void NoteDispatched(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().dispatched.push_back({hwnd, msg, wParam, lParam});
}

// Only the first exception is kept; later ones are dropped until Reset clears the field.
void NoteHandlerException(std::exception_ptr exception) {
  auto lock = Kernel::Get().Acquire();
  Machine& machine = Machine::Get();
  if (!machine.handlerException) machine.handlerException = exception;
}

bool KeyDown(std::uint32_t key) {
  auto lock = Kernel::Get().Acquire();
  const auto& keys = Machine::Get().keysDown;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The hook is copied under the lock and called after the lock is released, so it may take the
// kernel lock itself. An unset hook yields false.
bool RunIdleHook() {
  std::function<bool()> hook;
  {
    auto lock = Kernel::Get().Acquire();
    hook = Machine::Get().idleHook;
  }
  return hook && hook();
}

}  // namespace headless
