// The yardstick of the footprint benchmark: the least a tray program does.
// It creates one window and a notification-area icon and then only waits
// for messages; with -S the window stays hidden, as the utility's does.
// Built by the Windows preset; benchmarks/footprint.sh runs it beside
// QeUI.exe.
#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/process.h"
#include "platform/tray_icon.h"
#include "platform/win_constants.h"

namespace {

constexpr std::uint32_t kTrayMessage = WM_APP + 1;

const plat::DialogTemplate kTemplate{1, 200, 120, "Footprint Minimal", "MS Shell Dlg", 8,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU, {}};

class MinimalWindow : public plat::Dialog {
 public:
  MinimalWindow() : plat::Dialog(kTemplate) {}
  bool closed = false;

 protected:
  void OnCancel() override { closed = true; }
};

}  // namespace

int AppMain() {
  const std::string arguments = plat::GetCommandArguments();
  const bool hidden = arguments.find("-S") != std::string::npos ||
                      arguments.find("-s") != std::string::npos;
  MinimalWindow window;
  if (!window.Create(nullptr)) return 1;
  if (!hidden) plat::ShowWindow(window.GetHwnd(), SW_SHOW);

  plat::TrayIconData icon;
  icon.hwnd = window.GetHwnd();
  icon.id = 1;
  icon.flags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.callbackMessage = kTrayMessage;
  icon.icon = 1;
  std::string("Footprint Minimal").copy(icon.tip, sizeof icon.tip - 1);
  if (!plat::ShellNotifyIcon(NIM_ADD, icon)) return 1;

  plat::RunMessageLoop([&window] { return window.closed; });
  plat::ShellNotifyIcon(NIM_DELETE, icon);
  return 0;
}
