// WIN32 BACKEND: the thread's message loop for modal runs.
#include "platform/win32/win32.h"

#include "platform/message_loop.h"

namespace plat {

void RunMessageLoop(const std::function<bool()>& done) {
  MSG msg;
  while (!done()) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == -1) return;
    if (got == 0) {
      // WM_QUIT belongs to the outermost loop: put it back and leave.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
    if (root && ::IsDialogMessageA(root, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

}  // namespace plat
