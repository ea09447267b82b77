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
//   wintool type TITLE ID TEXT        types TEXT into the shown control ID, key by key
//   wintool rect TITLE                prints the window's place as WIDTHxHEIGHT+LEFT+TOP
//   wintool menu MS                   exits 0 once a pop-up menu is shown
//   wintool closemenu                 closes the shown pop-up menu (Escape)
//   wintool text TITLE ID             prints the text of control ID of the window
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/thread.h"
#include "platform/window.h"

namespace {

// The window class of shown pop-up menus.
constexpr const char* kMenuClass = "#32768";

bool WaitFor(const char* title, long milliseconds, bool present, bool byClass = false) {
  for (long waited = 0;; waited += 100) {
    const plat::Hwnd found =
        byClass ? plat::FindWindowByClass(title) : plat::FindWindowByTitle(title);
    if ((found != nullptr) == present) return true;
    if (waited >= milliseconds) return false;
    plat::Sleep(100);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: wintool wait|gone TITLE MS | post TITLE MSG WPARAM [LPARAM] | "
               "text TITLE ID | click TITLE ID | dblclick TITLE ID X Y | press TITLE ID X Y | "
               "type TITLE ID TEXT | rect TITLE | menu MS | closemenu\n");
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
  if (command == "rect") {
    const plat::Hwnd window = plat::FindWindowByTitle(title);
    if (!window) return 1;
    const plat::Rect rect = plat::GetWindowRect(window);
    std::printf("%dx%d+%d+%d\n", rect.Width(), rect.Height(), rect.left, rect.top);
    return 0;
  }
  if (argc < 4) return Usage();
  if (command == "wait" || command == "gone") {
    return WaitFor(title, std::atol(argv[3]), command == "wait") ? 0 : 1;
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
  const bool pointed = (command == "dblclick" || command == "press") && argc == 6;
  if (command == "click" || pointed || (command == "type" && argc == 5)) {
    const plat::Hwnd control = plat::FindShownDescendant(window, std::atoi(argv[3]));
    if (!control) {
      std::fprintf(stderr, "wintool: no shown control %s in \"%s\"\n", argv[3], title);
      return 1;
    }
    if (command == "click") return plat::PostMessage(control, BM_CLICK, 0, 0) ? 0 : 1;
    if (command == "type") {
      for (const char* c = argv[4]; *c; ++c) {
        if (!plat::PostMessage(control, WM_CHAR, static_cast<unsigned char>(*c), 0)) return 1;
      }
      return 0;
    }
    const plat::LParam at = plat::MakeLParam(std::atoi(argv[4]), std::atoi(argv[5]));
    plat::PostMessage(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    const bool up = plat::PostMessage(control, WM_LBUTTONUP, 0, at);
    if (command == "press") return up ? 0 : 1;
    return plat::PostMessage(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at) ? 0 : 1;
  }
  if (command == "text") {
    const plat::Hwnd control = plat::GetDlgItem(window, std::atoi(argv[3]));
    std::printf("%s\n", plat::GetWindowText(control).c_str());
    return control ? 0 : 1;
  }
  return Usage();
}
