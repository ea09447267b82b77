// A probe for the smoke tests of the Windows program under Wine: finds the
// program's windows and sends them messages.
//
//   wintool wait TITLE MS             exits 0 once a window titled TITLE exists
//   wintool gone TITLE MS             exits 0 once no window titled TITLE exists
//   wintool post TITLE MSG WPARAM [LPARAM]
//                                     posts MSG to the window, exits 0 when posted
//   wintool click TITLE ID            clicks the shown control ID among the window's descendants
//   wintool dblclick TITLE ID X Y     double-clicks that control at (X, Y) of its client area
//   wintool press TITLE ID X Y        clicks that control once at (X, Y) of its client area
//   wintool client TITLE              prints the place of the window's client area on the
//                                     screen as WIDTHxHEIGHT+LEFT+TOP
//   wintool menu MS                   exits 0 once a pop-up menu is shown
//   wintool closemenu                 closes the shown pop-up menu (Escape)
//   wintool text TITLE ID             prints the text of control ID of the window (or, when
//                                     it has none, of its shown descendant ID)
//   wintool shown TITLE ID MS         exits 0 once control ID is shown among the window's
//                                     descendants
//   wintool type TITLE ID TEXT        types TEXT into the shown edit (or editable combo box)
//                                     ID, in place of what it holds; exits 0 when it then
//                                     shows exactly TEXT
//   wintool key TITLE ID VK           presses the key VK (a number) in the shown control ID
//   wintool tray TITLE ID             exits 0 when the shell shows the window's tray icon ID
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/thread.h"
#include "platform/tray_icon.h"
#include "platform/window.h"

namespace {

// The window class of shown pop-up menus.
constexpr const char* kMenuClass = "#32768";
// The control id of the edit inside an editable combo box.
constexpr int kComboEditId = 1001;

bool WaitFor(const char* title, long milliseconds, bool present, bool byClass = false) {
  for (long waited = 0;; waited += 100) {
    const plat::Hwnd found =
        byClass ? plat::FindWindowByClass(title) : plat::FindWindowByTitle(title);
    if ((found != nullptr) == present) return true;
    if (waited >= milliseconds) return false;
    plat::Sleep(100);
  }
}

// The text a control shows. Asked with WM_GETTEXT, which the system carries across processes:
// GetWindowText does not ask another process's window, and an edit keeps its text apart.
std::string ShownText(plat::Hwnd control) {
  char text[512] = {};
  plat::SendMessage(control, WM_GETTEXT, sizeof text, reinterpret_cast<plat::LParam>(text));
  return text;
}

int Usage() {
  std::fprintf(stderr,
               "usage: wintool wait|gone TITLE MS | post TITLE MSG WPARAM [LPARAM] | "
               "text TITLE ID | shown TITLE ID MS | click TITLE ID | dblclick TITLE ID X Y | "
               "press TITLE ID X Y | type TITLE ID TEXT | key TITLE ID VK | tray TITLE ID | "
               "client TITLE | menu MS | closemenu\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "menu" && argc == 3) {
    return WaitFor(kMenuClass, std::atol(argv[2]), true, true) ? 0 : 1;
  }
  if (command == "closemenu") {
    const plat::Hwnd menu = plat::FindWindowByClass(kMenuClass);
    return menu && plat::PostMessage(menu, WM_KEYDOWN, VK_ESCAPE, 0) ? 0 : 1;
  }
  if (argc < 3) return Usage();
  const char* title = argv[2];
  if (command == "client") {
    const plat::Hwnd window = plat::FindWindowByTitle(title);
    if (!window) return 1;
    const plat::Rect client = plat::GetClientRect(window);
    const plat::Point at = plat::ClientToScreen(window, {0, 0});
    std::printf("%dx%d+%d+%d\n", client.Width(), client.Height(), at.x, at.y);
    return 0;
  }
  if (argc < 4) return Usage();
  if (command == "wait" || command == "gone") {
    return WaitFor(title, std::atol(argv[3]), command == "wait") ? 0 : 1;
  }
  if (command == "shown" && argc == 5) {
    const int id = std::atoi(argv[3]);
    for (long waited = 0;; waited += 100) {
      const plat::Hwnd window = plat::FindWindowByTitle(title);
      if (window && plat::FindShownDescendant(window, id)) return 0;
      if (waited >= std::atol(argv[4])) return 1;
      plat::Sleep(100);
    }
  }
  const plat::Hwnd window = plat::FindWindowByTitle(title);
  if (!window) {
    std::fprintf(stderr, "wintool: no window titled \"%s\"\n", title);
    return 1;
  }
  if (command == "post" && (argc == 5 || argc == 6)) {
    const auto msg = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 0));
    const auto wParam = static_cast<plat::WParam>(std::strtoull(argv[4], nullptr, 0));
    const auto lParam =
        argc == 6 ? static_cast<plat::LParam>(std::strtoll(argv[5], nullptr, 0)) : 0;
    return plat::PostMessage(window, msg, wParam, lParam) ? 0 : 1;
  }
  if (command == "tray") {
    // A change of nothing, which the shell refuses for an icon it does not have.
    plat::TrayIconData icon;
    icon.hwnd = window;
    icon.id = static_cast<std::uint32_t>(std::atoi(argv[3]));
    return plat::ShellNotifyIcon(NIM_MODIFY, icon) ? 0 : 1;
  }
  const bool pointed = (command == "dblclick" || command == "press") && argc == 6;
  if (command == "click" || pointed) {
    const plat::Hwnd control = plat::FindShownDescendant(window, std::atoi(argv[3]));
    if (!control) {
      std::fprintf(stderr, "wintool: no shown control %s in \"%s\"\n", argv[3], title);
      return 1;
    }
    if (command == "click") return plat::PostMessage(control, BM_CLICK, 0, 0) ? 0 : 1;
    const plat::LParam at = plat::MakeLParam(std::atoi(argv[4]), std::atoi(argv[5]));
    plat::PostMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    const bool up = plat::PostMessage(control, WM_LBUTTONUP, 0, at);
    if (command == "press") return up ? 0 : 1;
    return plat::PostMessage(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at) ? 0 : 1;
  }
  if (command == "type" && argc == 5) {
    plat::Hwnd edit = plat::FindShownDescendant(window, std::atoi(argv[3]));
    if (edit && plat::GetClassName(edit) == "ComboBox") {
      edit = plat::FindShownDescendant(edit, kComboEditId);
    }
    if (!edit) {
      std::fprintf(stderr, "wintool: no shown edit %s in \"%s\"\n", argv[3], title);
      return 1;
    }
    // Sent, not posted, so that the page has taken every character when this ends.
    plat::SendMessage(edit, EM_SETSEL, 0, -1);
    for (const char* c = argv[4]; *c; ++c) {
      plat::SendMessage(edit, WM_CHAR, static_cast<unsigned char>(*c), 1);
    }
    const std::string shown = ShownText(edit);
    if (shown == argv[4]) return 0;
    std::fprintf(stderr, "wintool: edit %s shows \"%s\"\n", argv[3], shown.c_str());
    return 1;
  }
  if (command == "key" && argc == 5) {
    const plat::Hwnd control = plat::FindShownDescendant(window, std::atoi(argv[3]));
    if (!control) {
      std::fprintf(stderr, "wintool: no shown control %s in \"%s\"\n", argv[3], title);
      return 1;
    }
    const auto key = static_cast<plat::WParam>(std::strtoul(argv[4], nullptr, 0));
    plat::SendMessage(control, WM_KEYDOWN, key, 1);
    plat::SendMessage(control, WM_KEYUP, key, 1);
    return 0;
  }
  if (command == "text") {
    plat::Hwnd control = plat::GetDlgItem(window, std::atoi(argv[3]));
    if (!control) control = plat::FindShownDescendant(window, std::atoi(argv[3]));
    std::printf("%s\n", ShownText(control).c_str());
    return control ? 0 : 1;
  }
  return Usage();
}
