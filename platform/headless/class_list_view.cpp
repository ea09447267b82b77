// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The "SysListView32" class in report style with owner data.
#include "platform/headless/window_classes.h"

namespace headless {

plat::LResult ListViewProc(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) {
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace headless
