// A probe for the smoke tests of the Windows program under Wine: finds the
// program's windows and sends them messages.
//
//   wintool wait TITLE MS             exits 0 once a window titled TITLE exists
//   wintool gone TITLE MS             exits 0 once no window titled TITLE exists
//   wintool post TITLE MSG WPARAM     posts MSG to the window, exits 0 when posted
//   wintool text TITLE ID             prints the text of control ID of the window
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/thread.h"
#include "platform/window.h"

namespace {

bool WaitFor(const char* title, long milliseconds, bool present) {
  for (long waited = 0;; waited += 100) {
    if ((plat::FindWindowByTitle(title) != nullptr) == present) return true;
    if (waited >= milliseconds) return false;
    plat::Sleep(100);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: wintool wait|gone TITLE MS | post TITLE MSG WPARAM | text TITLE ID\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Usage();
  const std::string command = argv[1];
  const char* title = argv[2];
  if (command == "wait" || command == "gone") {
    return WaitFor(title, std::atol(argv[3]), command == "wait") ? 0 : 1;
  }
  const plat::Hwnd window = plat::FindWindowByTitle(title);
  if (!window) {
    std::fprintf(stderr, "wintool: no window titled \"%s\"\n", title);
    return 1;
  }
  if (command == "post" && argc == 5) {
    const auto msg = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 0));
    const auto wParam = static_cast<plat::WParam>(std::strtoull(argv[4], nullptr, 0));
    return plat::PostMessage(window, msg, wParam, 0) ? 0 : 1;
  }
  if (command == "text") {
    const plat::Hwnd control = plat::GetDlgItem(window, std::atoi(argv[3]));
    std::printf("%s\n", plat::GetWindowText(control).c_str());
    return control ? 0 : 1;
  }
  return Usage();
}
