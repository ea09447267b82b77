#include "platform/window.h"

namespace plat {

Window::~Window() {
  // A window must not outlive its object: it would dispatch into freed
  // memory.
  if (hwnd_) DestroyWindow(hwnd_);
}

std::optional<LResult> Window::Dispatch(std::uint32_t msg, WParam wParam, LParam lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return OnInitDialog() ? 1 : 0;
    case WM_COMMAND:
      if (OnCommand(static_cast<int>(LowWord(wParam)), static_cast<int>(HighWord(wParam)),
                    reinterpret_cast<Hwnd>(lParam))) {
        return 0;
      }
      return std::nullopt;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_SHOWWINDOW:
      OnShowWindow(wParam != 0);
      return std::nullopt;
    case WM_PAINT:
      OnPaint();
      return std::nullopt;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_NOTIFY:
      return OnNotify(static_cast<int>(wParam), lParam);
    default:
      return OnMessage(msg, wParam, lParam);
  }
}

bool Window::OnCommand(int, int, Hwnd) { return false; }
void Window::OnTimer(std::uintptr_t) {}
void Window::OnShowWindow(bool) {}
void Window::OnPaint() {}
void Window::OnDestroy() {}
std::optional<LResult> Window::OnNotify(int, LParam) { return std::nullopt; }
std::optional<LResult> Window::OnMessage(std::uint32_t, WParam, LParam) { return std::nullopt; }

}  // namespace plat
