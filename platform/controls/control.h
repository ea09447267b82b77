// Base of the thin control wrappers: a window handle and the operations
// every control has. Each wrapper method is one message.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/types.h"
#include "platform/window.h"

namespace plat {

class Control {
 public:
  Control() = default;
  explicit Control(Hwnd hwnd) : hwnd_(hwnd) {}

  void Attach(Hwnd hwnd) { hwnd_ = hwnd; }
  Hwnd GetHwnd() const { return hwnd_; }
  bool Exists() const { return IsWindow(hwnd_); }

  void SetText(const char* text) const { SetWindowText(hwnd_, text); }
  std::string GetText() const { return GetWindowText(hwnd_); }
  void Show(bool show) const { ShowWindow(hwnd_, show ? SW_SHOW : SW_HIDE); }
  bool IsVisible() const { return IsWindowVisible(hwnd_); }
  void Enable(bool enable) const { EnableWindow(hwnd_, enable); }
  bool IsEnabled() const { return IsWindowEnabled(hwnd_); }
  void SetFont(const Font& font, bool redraw = true) const { SetWindowFont(hwnd_, font, redraw); }
  void Focus() const { SetFocus(hwnd_); }
  void Invalidate() const { InvalidateWindow(hwnd_); }

 protected:
  LResult Send(std::uint32_t msg, WParam wParam = 0, LParam lParam = 0) const {
    return SendMessage(hwnd_, msg, wParam, lParam);
  }

 private:
  Hwnd hwnd_ = nullptr;
};

}  // namespace plat
