// Posting through the operating system's window manager (the Windows
// build), by way of the platform layer.
#include "dazedud/core/host.h"
#include "platform/window.h"

namespace dz {

bool PostToSystemWindow(void* hwnd, std::uint32_t msg, std::uintptr_t wParam,
                        std::intptr_t lParam) {
  return plat::PostMessage(static_cast<plat::Hwnd>(hwnd), msg, wParam, lParam);
}

}  // namespace dz
